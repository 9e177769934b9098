# The Debian roots that packaging/check-deb builds and checks the packages in, sourced by its
# scripts: each made once with debootstrap from this machine's Debian mirror, kept in the cache,
# and never changed there; every use writes to an overlay of its own. Run as root, in a mount
# namespace of its own.
cache=/var/cache/korvadel-check-deb

# The first Debian mirror apt is set to use here; the security archive is not a mirror.
debian_mirror() {
  {
    grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{ print $2 }'
    grep -hs '^deb ' /etc/apt/sources.list | awk '{ print $2 }'
  } | grep -v -- '-security' | head -n 1
}

# cached_root NAME VARIANT RELEASE: prints the folder of the cached root NAME, made with
# debootstrap's VARIANT of RELEASE when it is missing.
cached_root() {
  local pristine="$cache/$1" address
  if [[ ! -d "$pristine" ]]; then
    address="$(debian_mirror)"
    [[ -n "$address" ]] || fail "no Debian mirror is set up in /etc/apt"
    echo "making the $2 root of $3 from $address" >&2
    rm -rf "$pristine.new"
    mkdir -p "$cache"
    debootstrap --variant="$2" "$3" "$pristine.new" "$address" >"$cache/$1.log" 2>&1 ||
      { tail -n 20 "$cache/$1.log" >&2; fail "debootstrap $3 failed"; }
    mv "$pristine.new" "$pristine"
  fi
  echo "$pristine"
}

# overlay_root PRISTINE FOLDER: FOLDER/root becomes a writable view of PRISTINE, its changes kept
# in FOLDER.
overlay_root() {
  mkdir -p "$2/upper" "$2/overlay" "$2/root"
  mount -t overlay overlay -o "lowerdir=$1,upperdir=$2/upper,workdir=$2/overlay" "$2/root"
}

# open_root PRISTINE FOLDER: overlay_root, and the root gets its own /proc,
# /tmp, a /dev of its own (its own pseudo-terminals and shared memory, the machine's few device
# nodes) and the machine's /sys, as a build daemon's chroot has them; apt keeps the packages it
# fetches in the cache, one folder a release.
open_root() {
  local root="$2/root" node release
  overlay_root "$1" "$2"
  mount -t proc proc "$root/proc"
  mount -t sysfs -o ro sysfs "$root/sys"
  mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
  mount -t tmpfs -o mode=755 dev "$root/dev"
  for node in null zero full random urandom tty; do
    touch "$root/dev/$node"
    mount --bind "/dev/$node" "$root/dev/$node"
  done
  mkdir "$root/dev/pts" "$root/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$root/dev/pts"
  ln -s pts/ptmx "$root/dev/ptmx"
  mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
  ln -s /proc/self/fd "$root/dev/fd"
  ln -s /proc/self/fd/0 "$root/dev/stdin"
  ln -s /proc/self/fd/1 "$root/dev/stdout"
  ln -s /proc/self/fd/2 "$root/dev/stderr"
  release="$(sed -n 's/^VERSION_CODENAME=//p' "$root/etc/os-release")"
  mkdir -p "$cache/archives-$release/partial"
  mount --bind "$cache/archives-$release" "$root/var/cache/apt/archives"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
}

# close_root FOLDER: unmounts what open_root mounted.
close_root() {
  umount -R "$1/root" 2>/dev/null || true
}

# root_apt_get ROOT LOG ARGUMENTS...: apt-get in ROOT, one at a time for the release's cache of
# packages; its output goes to LOG, and to standard error when it fails.
root_apt_get() {
  local root="$1" log="$2" release
  shift 2
  release="$(sed -n 's/^VERSION_CODENAME=//p' "$root/etc/os-release")"
  flock "$cache/archives-$release" chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    DEBIAN_FRONTEND=noninteractive apt-get -q -y --no-install-recommends \
    -o Dpkg::Options::=--force-unsafe-io "$@" >"$log" 2>&1 ||
    { cat "$log" >&2; fail "apt-get $1 failed"; }
}
