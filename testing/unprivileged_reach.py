"""Whether the unprivileged user that testing/run_unprivileged runs programs as can run a program
of the build tree: a tree on a FUSE or private mount, or under a folder closed to others, is out
of its reach. A test that needs it then skips, saying why, with CTest's SKIP_RETURN_CODE; so does
a test whose tools are not installed."""

import shutil
import sys

from child_waits import run

SKIPPED = 77
NOT_UNPRIVILEGED = 125  # run_unprivileged's: it would not really run unprivileged


def why_unreachable(run_unprivileged, program):
    """Why the unprivileged user cannot run `program`, or None when it can."""
    check = run([run_unprivileged, '/usr/bin/test', '-x', program],
                'a check of what the unprivileged user reaches', check=False)
    if check.returncode == NOT_UNPRIVILEGED:
        return 'this machine cannot run a program as an unprivileged user'
    if check.returncode != 0:
        return f"{program} is out of the unprivileged user's reach"
    return None


def skip(reason):
    print('skipped: ' + reason)
    sys.exit(SKIPPED)


def skip_unless_installed(tools):
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        skip('not installed: ' + ' '.join(missing))


def skip_unless_reachable(run_unprivileged, program):
    reason = why_unreachable(run_unprivileged, program)
    if reason:
        skip(reason)
