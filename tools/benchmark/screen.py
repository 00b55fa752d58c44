"""A program on a virtual display, as the benchmark watches it."""
import ctypes
import subprocess
import time
from pathlib import Path

X11 = ctypes.CDLL('libX11.so.6')
X11.XOpenDisplay.restype = X11.XGetImage.restype = ctypes.c_void_p
X11.XDefaultRootWindow.restype = X11.XGetPixel.restype = ctypes.c_ulong
Z_PIXMAP = 2


class Screen:
    """Places are design points."""

    def __init__(self, environment, width, height):
        self.environment, self.size = environment, (width, height)
        self.display = ctypes.c_void_p(X11.XOpenDisplay(environment['DISPLAY'].encode()))
        self.root = ctypes.c_ulong(X11.XDefaultRootWindow(self.display))

    def close(self):
        X11.XCloseDisplay(self.display)

    def in_pixels(self, x, y):
        scale = self.size[1] / 600
        return round((self.size[0] - 800 * scale) / 2 + x * scale), round(y * scale)

    def colours(self, x, y, width=1, height=1):
        """Of some pixels from that point on."""
        image = ctypes.c_void_p(X11.XGetImage(self.display, self.root, *self.in_pixels(x, y), width, height,
                                              ctypes.c_ulong(0xFFFFFF), Z_PIXMAP))
        found = [X11.XGetPixel(image, across, down) for down in range(0, height, 5) for across in range(0, width, 5)]
        X11.XDestroyImage(image)
        return found

    def xdotool(self, *arguments):
        subprocess.run(['xdotool', *map(str, arguments)], env=self.environment, check=True)

    def tap(self, x, y, then_wait=.4):
        self.xdotool('mousemove', *self.in_pixels(x, y), 'click', 1)
        time.sleep(then_wait)


class Program:
    def __init__(self, screen, *command):
        self.screen, self.started = screen, time.perf_counter()
        self.process = subprocess.Popen(list(map(str, command)), env=screen.environment, stdout=subprocess.DEVNULL)

    def __enter__(self):
        return self

    def __exit__(self, *error):
        self.process.terminate()
        self.process.wait()
        time.sleep(.2)

    def seconds_until(self, place, is_shown):
        """From the launch until the colour at that place passes the test."""
        while not is_shown(self.screen.colours(*place)[0]):
            if self.process.poll() is not None or time.perf_counter() - self.started > 60:
                raise RuntimeError(f'{self.process.args[0]} never showed its first screen')
            time.sleep(.002)
        return time.perf_counter() - self.started

    def processor_percent(self, seconds=5):
        """Of one core, by the main thread: the sound has threads of its own."""
        def used():
            return int(Path(f'/proc/{self.process.pid}/schedstat').read_text().split()[0]) / 1e9

        before, start = used(), time.perf_counter()
        time.sleep(seconds)
        return 100 * (used() - before) / (time.perf_counter() - start)

    def mebibytes(self):
        """Resident, shared libraries included."""
        status = Path(f'/proc/{self.process.pid}/status').read_text()
        return int(status.split('VmRSS:')[1].split()[0]) / 1024
