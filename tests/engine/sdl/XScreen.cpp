/*
 * Runs a private Xvfb server, and openbox on it if asked, as child processes, and reads the
 * server's root window back as RGB. The constructor learns the display number through a pipe and
 * puts it in DISPLAY, which openbox inherits. StartWindowManager and Shoot each open a short
 * connection of their own to that display, so they need a constructor that succeeded. The
 * destructor ends the children and restores DISPLAY.
 */
#include "XScreen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace xtest {
namespace {

void Stop(pid_t& pid) {
  // kill() with 0 or a negative pid signals whole groups of processes, so a child not started (0)
  // or a failed fork (-1) must stop here.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  pid = 0;
}

void Silence() {
  int null = open("/dev/null", O_WRONLY);
  dup2(null, 1);
  dup2(null, 2);
}

}  // namespace

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

XScreen::XScreen(int width, int height) {
  if (const char* old = std::getenv("DISPLAY")) oldDisplay_ = old;
  int fds[2];
  if (pipe(fds) != 0) return;
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  server_ = fork();
  if (server_ == 0) {
    close(fds[0]);
    Silence();
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // The child must hold the last write end: if Xvfb cannot start, its exit then ends the read
  // below with no digits, instead of leaving it waiting.
  close(fds[1]);
  // The server writes its display number once it accepts clients.
  std::string number;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) return;
  display_ = ":" + number;
  setenv("DISPLAY", display_.c_str(), 1);
}

XScreen::~XScreen() {
  // openbox is a client of the server, so it goes first.
  Stop(wm_);
  Stop(server_);
  if (oldDisplay_.empty())
    unsetenv("DISPLAY");
  else
    setenv("DISPLAY", oldDisplay_.c_str(), 1);
}

bool XScreen::StartWindowManager() {
  wm_ = fork();
  if (wm_ == 0) {
    Silence();
    execlp("openbox", "openbox", static_cast<char*>(nullptr));
    _exit(127);
  }
  ::Display* d = XOpenDisplay(display_.c_str());
  if (!d) return false;
  Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
  bool up = false;
  // Up to 100 tries 50 ms apart, about 5 seconds. A property not set yet still returns Success,
  // with n at 0, so n decides.
  for (int i = 0; i < 100 && !up; ++i) {
    Atom type;
    int format;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, AnyPropertyType, &type, &format, &n, &after,
                           &data) == Success &&
        n > 0)
      up = true;
    if (data) XFree(data);
    if (!up) usleep(50000);
  }
  XCloseDisplay(d);
  return up;
}

Capture XScreen::Shoot() const {
  Capture c;
  ::Display* d = XOpenDisplay(display_.c_str());
  if (!d) return c;
  Window root = DefaultRootWindow(d);
  XWindowAttributes a;
  XGetWindowAttributes(d, root, &a);
  XImage* img = XGetImage(d, root, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (img) {
    c.width = a.width;
    c.height = a.height;
    c.rgb.resize(static_cast<size_t>(a.width) * a.height * 3);
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) {
        unsigned long p = XGetPixel(img, x, y);
        uint8_t* o = &c.rgb[(static_cast<size_t>(y) * a.width + x) * 3];
        // The server was started 24 bits deep, with red in the high byte: 0x00FF00 gives 0, 255,
        // 0.
        o[0] = (p >> 16) & 0xFF;
        o[1] = (p >> 8) & 0xFF;
        o[2] = p & 0xFF;
      }
    XDestroyImage(img);
  }
  XCloseDisplay(d);
  return c;
}

}  // namespace xtest
