#!/usr/bin/env python3
"""A reader's sample: front pictures of the insert menus' items, each alone at twice its pixels.

    tools/artgen/reader_sample.py --seed 7 --out ../reader-sample [--count 120]
        [--artgen build/bin/artgen] [--table resources/catalogue.tsv] [--inserts resources/inserts.tsv]
        [--always Wired_Mic,HeadsetMic,...] [--brief READER_FOLDER]

Draws every picture with artgen into a scratch folder, then picks `count` items placed by the
insert menus: every label given by --always (by default the pictures crews have misread and their
look-alikes) and the rest at random from the seed. Each goes to OUT/seed-N/001.png, 002.png, ...
as a plain 2x enlargement (each pixel a 2 x 2 block, no caption), and the key that names each
number to OUT/seed-N.key, beside the folder and never in it, so a reader given the folder sees
nothing that gives an answer away. The same seed always gives the same pages and key.

With --brief, it also writes OUT/seed-N.brief.md: the readers' brief (blind-brief.md) made for
these single pages, telling the reader to look only in READER_FOLDER, where the pages are to be
copied for that reader.
"""
import argparse
import csv
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

# The pictures readers have taken for a look-alike, and the look-alikes beside them.
ALWAYS = [
    "Wired_Mic", "Wirless_Mic", "Straight_Vocal", "HeadsetMic", "IEMwired", "Clip-On",
    "ElecGuitarist", "ElecGuitarist1", "FemGuitarist", "AcouGuitarist", "AcouSeated",
    "Glockenspiel", "Marimba", "TubularBells", "Chimes",
    "Tamborim", "Triangle", "Tambourine", "CajaVallenata", "TamborAlegre", "Conga", "Djembe", "Nagada", "Timpani1", "Tabla", "Bongos",
    "Accordion", "Chair",
    "DrumMat", "DrumThrone", "Stool", "MusicStand", "Cuatro", "Ukulele", "Charango", "Kaval", "Recorder", "Flute",
    "Piccolo", "Tumbi", "Sitar", "Bouzouki", "GuiraDomInicana", "Maracas",
    "Tiple", "Guitarron", "AcousticGuitar", "Atabaque", "Viola", "Violin", "Oboe", "Clarinet",
    "Tuba", "Euphonium", "BigBand_w", "BigBand", "Upright", "PianoBench", "Table", "Podium",
    "Sandbag", "MusicStand_w/2Lamps", "MusicStand_w/Lamp", "GunRack", "GuitarStand", "Waxes", "GuitarOnStand", "DoubleGuitarsOnStand",
    "Wedge", "LowProfile", "FloorBox", "SmallerMains", "SideFill", "Personal_Sys",
    "Steel", "LapSteel", "Mixer", "iPad", "Laptop", "Vox", "EnglishHorn", "StringBass", "Cello", "Surdo",
    "Barstool", "Podium_w/mic", "TripleGuitarStand", "DoubleGuitarStand",
    "Cornet", "Trumpet", "Daf", "Gobo", "ZinfoniaPlayer", "Accordionist",
    "ContraClarinet", "BassClarinet", "ContraBassoon", "SopranoSaxPlayer", "TrumpetPlayer", "Harpsichord",
    "GrandPiano", "SpeakeronStand", "Man1", "Woman1", "Man2", "Zinfonia", "Tumbi", "Nagada", "Cello",
    "Timpani3", "Timpani4", "KickDrum", "Tom1", "Tom2", "FloorTom", "SnareDrum", "TamboraDomInicana",
    "FenderAmp", "SopranoSax", "Woman2",
]


def read_png(path):
    """Width, height and rows of RGB triples of an 8-bit RGB or RGBA PNG (what artgen writes)."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA, not interlaced")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        previous = row
        # transparent pixels are the ground: white
        rgb = bytearray()
        for x in range(width):
            px = row[x * channels:x * channels + channels]
            rgb += bytes(px[:3]) if channels == 3 or px[3] else b"\xff\xff\xff"
        rows.append(bytes(rgb))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + row for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def doubled(width, height, rows):
    """Each pixel a 2 x 2 block: the reader judges the very pixels a plot shows."""
    out = []
    for row in rows:
        wide = b"".join(row[x * 3:x * 3 + 3] * 2 for x in range(width))
        out += [wide, wide]
    return width * 2, height * 2, out


def table_rows(path):
    with open(path, newline="", encoding="utf-8") as f:
        lines = [line for line in f if not line.startswith("#")]
    return list(csv.DictReader(lines, delimiter="\t"))


def page_brief(template, folder, count):
    """The blind readers' brief, its sheet paragraphs replaced by the single pages' own."""
    text = template.split("-->", 1)[1].lstrip("\n") if template.startswith("<!--") else template
    sheets = text.index("Look ONLY at the files in FOLDER")
    scale = text.index("The pictures are plan views")
    answers = text.index("For every numbered picture")
    pages = (f"Look ONLY at the files in FOLDER: 001.png ... {count:03d}.png. Each holds ONE picture, alone, enlarged to\n"
             "twice its on-screen size (each pixel a 2x2 block), with no caption. Do not open, list or read any\n"
             "other file or folder on this machine (no source code, no tables, no other folders); do not search\n"
             "the web. Do not try to find out which program they come from, and never fetch, install, run or read\n"
             "any existing stage-plot program or its pictures. Look at each page by itself.\n\n"
             "The pictures are plan views (seen from above, audience at the bottom) drawn at real size: one foot\n"
             "is about 18 pixels at 1x (36 in these files), so you can judge sizes, as on a stage plot.\n\n")
    text = text[:sheets] + pages + text[answers:]
    text = text.replace("Look at each picture carefully at both sizes", "Look at each picture carefully")
    text = text.replace("(1 to 120)", f"(1 to {count})").replace("all 120 lines", f"all {count} lines")
    return text.replace("FOLDER", folder)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--seed", type=int, required=True)
    parser.add_argument("--out", required=True, help="folder that gets seed-N/ and seed-N.key")
    parser.add_argument("--count", type=int, default=120)
    parser.add_argument("--artgen", default=os.path.join(root, "build", "bin", "artgen"))
    parser.add_argument("--table", default=os.path.join(root, "resources", "catalogue.tsv"))
    parser.add_argument("--inserts", default=os.path.join(root, "resources", "inserts.tsv"))
    parser.add_argument("--always", default=",".join(ALWAYS), help="labels every sample holds (comma-separated)")
    parser.add_argument("--brief", metavar="READER_FOLDER", help="also write the readers' brief for pages copied there")
    args = parser.parse_args()

    placed = {row["picture_file"] for row in table_rows(args.inserts)}
    fronts = {}
    for row in table_rows(args.table):
        if row["file"] in placed and row["view"] == "front" and row["role"] in ("item", "interface+item-front"):
            fronts.setdefault(row["item_label"], row)
    always = list(dict.fromkeys(label for label in args.always.split(",") if label))  # each once
    unknown = [label for label in always if label not in fronts]
    if unknown:
        sys.exit(f"reader_sample: not an insert menu's item: {', '.join(unknown)}")
    if args.count < len(always):
        sys.exit(f"reader_sample: --count must hold the {len(always)} labels every sample holds")

    rng = random.Random(args.seed)
    others = sorted(label for label in fronts if label not in always)
    sample = always + rng.sample(others, min(len(others), args.count - len(always)))
    rng.shuffle(sample)

    folder = os.path.join(args.out, f"seed-{args.seed}")
    key_path = folder + ".key"
    shutil.rmtree(folder, ignore_errors=True)  # pages of an earlier sample would be read under this key
    os.makedirs(folder)
    with tempfile.TemporaryDirectory() as scratch:
        env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
        subprocess.run([args.artgen, "--table", args.table, "--out", scratch], check=True, env=env,
                       stdout=subprocess.DEVNULL)
        with open(key_path, "w", encoding="utf-8") as key:
            key.write("number\tfile\titem\tmenu\tcategory\n")
            for n, label in enumerate(sample, 1):
                row = fronts[label]
                number = f"{n:03d}"
                write_png(os.path.join(folder, number + ".png"), *doubled(*read_png(os.path.join(scratch, row["file"]))))
                key.write(f"{number}\t{row['file']}\t{label}\t{row['menu_caption']}\t{row['category']}\n")
    if args.brief:
        with open(os.path.join(here, "blind-brief.md"), encoding="utf-8") as f:
            template = f.read()
        with open(folder + ".brief.md", "w", encoding="utf-8") as out:
            out.write(page_brief(template, args.brief.rstrip("/"), len(sample)))
    print(f"reader_sample: {len(sample)} pages (seed {args.seed}) in {folder}, their key in {key_path}")


if __name__ == "__main__":
    main()
