"""How long a window stays black after it opens, seen from outside through Xlib, as a person at the screen sees it."""
import ctypes
import ctypes.util
import time

Window = ctypes.c_ulong
IS_VIEWABLE, Z_PIXMAP, XA_CARDINAL = 2, 2, 6


class Attributes(ctypes.Structure):
    _fields_ = [(name, ctypes.c_int) for name in ("x", "y", "width", "height", "border_width", "depth")] + [
        ("visual", ctypes.c_void_p), ("root", Window), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
        ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


def _library():
    x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
    pointer = ctypes.POINTER
    for name, result, arguments in (
            ("XOpenDisplay", ctypes.c_void_p, [ctypes.c_char_p]),
            ("XDefaultRootWindow", Window, [ctypes.c_void_p]),
            ("XInternAtom", ctypes.c_ulong, [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]),
            ("XQueryTree", ctypes.c_int, [ctypes.c_void_p, Window, pointer(Window), pointer(Window),
                                          pointer(pointer(Window)), pointer(ctypes.c_uint)]),
            ("XGetWindowProperty", ctypes.c_int, [ctypes.c_void_p, Window, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                                  ctypes.c_int, ctypes.c_ulong, pointer(ctypes.c_ulong),
                                                  pointer(ctypes.c_int), pointer(ctypes.c_ulong),
                                                  pointer(ctypes.c_ulong), pointer(ctypes.c_void_p)]),
            ("XGetWindowAttributes", ctypes.c_int, [ctypes.c_void_p, Window, pointer(Attributes)]),
            ("XGetImage", ctypes.c_void_p, [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                            ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]),
            ("XGetPixel", ctypes.c_ulong, [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]),
            ("XDestroyImage", ctypes.c_int, [ctypes.c_void_p]),
            ("XFree", ctypes.c_int, [ctypes.c_void_p])):
        function = getattr(x, name)
        function.restype, function.argtypes = result, arguments
    return x


class Screen:
    """The X server of $DISPLAY."""

    def __init__(self):
        self.x = _library()
        # A window can close between two questions about it, which Xlib would otherwise end this program for.
        self._ignore = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda *_: 0)
        self.x.XSetErrorHandler(self._ignore)
        self.display = self.x.XOpenDisplay(None)
        assert self.display, "there is no X server"
        self.pid_atom = self.x.XInternAtom(self.display, b"_NET_WM_PID", 0)

    def _children(self, window):
        root, parent, children, count = Window(), Window(), ctypes.POINTER(Window)(), ctypes.c_uint()
        if not self.x.XQueryTree(self.display, window, root, parent, children, count):
            return []
        found = children[:count.value]
        if children:
            self.x.XFree(children)
        return found

    def _pid(self, window):
        kind, size, count, left, data = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        if self.x.XGetWindowProperty(self.display, window, self.pid_atom, 0, 1, 0, XA_CARDINAL, kind, size, count, left,
                                     data) or not data.value:
            return None
        pid = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0] if count.value else None
        self.x.XFree(data)
        return pid

    def shown_window(self, pid):
        """(window, width, height) of the process's window once it can be seen, else None. A window manager puts each
        window in a frame of its own."""
        for top in self._children(self.x.XDefaultRootWindow(self.display)):
            for window in (top, *self._children(top)):
                attributes = Attributes()
                if self._pid(window) == pid and self.x.XGetWindowAttributes(self.display, window, attributes) \
                        and attributes.map_state == IS_VIEWABLE:
                    return window, attributes.width, attributes.height
        return None

    def is_black(self, window, width, height):
        """Whether a few points spread over the window are all black."""
        for across, up in ((0.5, 0.5), (0.25, 0.3), (0.75, 0.7), (0.5, 0.9), (0.5, 0.1)):
            image = self.x.XGetImage(self.display, window, int(width * across), int(height * up), 1, 1, ~0, Z_PIXMAP)
            if image:
                pixel = self.x.XGetPixel(image, 0, 0)
                self.x.XDestroyImage(image)
                if pixel & 0xFFFFFF:
                    return False
        return True


def seconds_black(screen, process, poll=0.002):
    """From the moment that the process's window can be seen until something is drawn in it."""
    while not (window := screen.shown_window(process.pid)):
        assert process.poll() is None, "the program ended without a window"
        time.sleep(poll)
    opened = time.monotonic()
    while screen.is_black(*window):
        assert process.poll() is None, "the program ended with a black window"
        time.sleep(poll)
    return time.monotonic() - opened
