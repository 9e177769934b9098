"""An X server of a test's own: Xvfb on a display number it picks itself, ended by its pid."""

import os
import subprocess


class PrivateXServer:
    """Xvfb, its display's name in `display` (":N")."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write_end), '-screen', '0', '1280x1024x24', '-nolisten',
             'tcp'], pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            self.display = ':' + numbers.readline().strip()

    def close(self):
        self.process.terminate()
        self.process.wait()
