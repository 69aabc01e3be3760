def build(reg):
    pass
