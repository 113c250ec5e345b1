#!/usr/bin/env python3
"""Writes add-on pak archives for the map scan benchmark.

Each archive holds --entries entries, --maps of them maps (maps/dm/*.bsp or
maps/obj/*.bsp), the rest textures, sounds, scripts and models with sizes and
compressibility like a real add-on's, all deflated by Python's zipfile.

    make_pk3s.py OUTPUT_FOLDER [--count 1000] [--entries 100] [--maps 4]

An existing folder is filled again from scratch (only its *.pk3 files are
removed). The same arguments always give the same archives.
"""
import argparse
import os
import random
import sys
import zipfile

# (folder, extension, smallest, largest size in bytes, share that is noise)
# Noise does not compress; the rest is repeated structure that does.
KINDS = [
    ("textures/custom", ".jpg", 2_000, 40_000, 0.95),
    ("textures/custom", ".tga", 4_000, 60_000, 0.40),
    ("sound/custom", ".wav", 8_000, 80_000, 0.60),
    ("global", ".scr", 300, 6_000, 0.05),
    ("models/custom", ".tik", 200, 2_000, 0.05),
    ("models/custom", ".skd", 4_000, 40_000, 0.50),
]
MAP_KIND = ("maps/dm", ".bsp", 200_000, 1_000_000, 0.35)

POOL_SIZE = 4 << 20


def make_pools(rng):
    noise = rng.randbytes(POOL_SIZE)
    words = [b"brush ", b"origin ", b"light ", b"{\n", b"}\n", b"textures/wall ",
             b"0 ", b"128 ", b"-64 ", b"spawnflags ", b"classname ", b"info_player_deathmatch "]
    text = b"".join(rng.choice(words) for _ in range(POOL_SIZE // 6))[:POOL_SIZE]
    return noise, text


def payload(rng, pools, smallest, largest, noise_share):
    noise, text = pools
    size = rng.randint(smallest, largest)
    parts = []
    left = size
    while left > 0:
        chunk = min(left, rng.randint(256, 8192))
        pool = noise if rng.random() < noise_share else text
        start = rng.randrange(0, POOL_SIZE - chunk)
        parts.append(pool[start:start + chunk])
        left -= chunk
    return b"".join(parts)


def write_archive(path, index, rng, pools, entries, maps):
    names = []
    for m in range(maps):
        folder = "maps/dm" if m % 2 == 0 else "maps/obj"
        names.append((f"{folder}/addon{index:04d}_{m}.bsp", MAP_KIND))
    for e in range(entries - maps):
        kind = rng.choice(KINDS)
        names.append((f"{kind[0]}/addon{index:04d}/item{e:03d}{kind[1]}", kind))
    rng.shuffle(names)
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=1) as pak:
        for name, (_, _, smallest, largest, noise_share) in names:
            pak.writestr(name, payload(rng, pools, smallest, largest, noise_share))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--count", type=int, default=1000)
    parser.add_argument("--entries", type=int, default=100)
    parser.add_argument("--maps", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    if not 0 <= args.maps <= args.entries:
        sys.exit("--maps must be between 0 and --entries")

    os.makedirs(args.folder, exist_ok=True)
    for old in os.listdir(args.folder):
        if old.lower().endswith(".pk3"):
            os.remove(os.path.join(args.folder, old))
    rng = random.Random(args.seed)
    pools = make_pools(rng)
    for index in range(args.count):
        path = os.path.join(args.folder, f"addon{index:04d}.pk3")
        write_archive(path, index, rng, pools, args.entries, args.maps)
    print(f"{args.count} archives of {args.entries} entries ({args.maps} maps each) "
          f"in {args.folder}")


if __name__ == "__main__":
    main()
