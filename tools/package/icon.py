#!/usr/bin/env python3
"""Draws the desktop icon: the game's ball, mid-smash, between the two team
colours, on a rounded badge that reads at 16 px as well as at 512 px.

Writes packaging/icons/tumbleberry.svg; tools/package/render-icons turns it
into the PNG sizes of the icon theme.
"""
import os

OUTLINE = "#1d1233"
PURPLE = "#cf29f8"
PURPLE_DARK = "#6a0f8c"
YELLOW = "#ffeb04"
YELLOW_DARK = "#b86e00"
BALL = "#ff7a1a"


def icon():
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256" width="256" height="256">
<defs>
  <linearGradient id="purple" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#e794fc"/><stop offset=".5" stop-color="{PURPLE}"/><stop offset="1" stop-color="{PURPLE_DARK}"/>
  </linearGradient>
  <linearGradient id="yellow" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#fff79b"/><stop offset=".5" stop-color="{YELLOW}"/><stop offset="1" stop-color="{YELLOW_DARK}"/>
  </linearGradient>
  <radialGradient id="ball" cx=".32" cy=".3" r=".8">
    <stop offset="0" stop-color="#ffd7ba"/><stop offset=".55" stop-color="{BALL}"/><stop offset="1" stop-color="#b25512"/>
  </radialGradient>
  <radialGradient id="glow">
    <stop offset="0" stop-color="#fff6c0" stop-opacity=".95"/><stop offset=".55" stop-color="#fff6c0" stop-opacity=".35"/><stop offset="1" stop-color="#fff6c0" stop-opacity="0"/>
  </radialGradient>
  <clipPath id="badge"><rect x="12" y="12" width="232" height="232" rx="52"/></clipPath>
</defs>
<g clip-path="url(#badge)">
  <rect x="0" y="0" width="256" height="256" fill="url(#purple)"/>
  <path d="M150 0 L256 0 L256 256 L106 256 Z" fill="url(#yellow)"/>
  <path d="M150 0 L164 0 L120 256 L106 256 Z" fill="#ffffff" opacity=".85"/>
  <path d="M-10 196 Q70 150 128 128 L132 146 Q76 168 -10 226 Z" fill="#ffffff" opacity=".55"/>
  <path d="M-10 160 Q60 128 120 112 L124 124 Q66 142 -10 182 Z" fill="#ffffff" opacity=".3"/>
</g>
<circle cx="140" cy="122" r="84" fill="url(#glow)"/>
<circle cx="140" cy="122" r="56" fill="url(#ball)" stroke="{OUTLINE}" stroke-width="10"/>
<ellipse cx="122" cy="100" rx="18" ry="12" fill="#ffffff" opacity=".7" transform="rotate(-30 122 100)"/>
<path d="M176 58 L196 34 M196 92 L226 86 M160 40 L164 14" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>
<rect x="12" y="12" width="232" height="232" rx="52" fill="none" stroke="{OUTLINE}" stroke-width="12"/>
</svg>
"""


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = os.path.join(root, "packaging", "icons", "tumbleberry.svg")
    with open(out, "w") as f:
        f.write(icon())
    print(out)
