#!/usr/bin/env python3
"""Writes the document fuzzer's seed inputs into document/ (run from this folder)."""
import struct, os
NAMES = ["theversion", "belated", "thedata", "is_note", "rotator", "thelock", "thedata1",
         "thedata2", "gridfile", "show", "th_list", "thestage", "listheight"]
def i32(v): return struct.pack('>i', v)
def pstr(b): return bytes([len(b)]) + b
def frame(streams):
    out = b''
    for name, data in streams:
        out += bytes([NAMES.index(name)]) + struct.pack('>H', len(data)) + data
    return out
head = i32(720) + i32(576)
empty = [("theversion", pstr(b"2.9.8.2") + b"\0"), ("belated", b""),
         ("thedata", head + b"\0\0" + i32(-1) + i32(0) + b"\0" + b"\0"), ("rotator", b""), ("thelock", b""),
         ("gridfile", i32(18) + b"\1\0"), ("show", b"\1\1" + i32(40) + i32(30)), ("th_list", b""),
         ("thestage", b"\0"), ("listheight", b"\0\1\0" + i32(1) + pstr(b"3123.60,60!60") + i32(0) + b"\0" * 24)]
items = [("theversion", pstr(b"2.9.8.2") + b"\1"), ("belated", b"\1\0"),
         ("thedata", head + b"\1\1" + i32(1) + i32(4) + b"list" + pstr(b"Gig") +
          i32(1) + i32(2) + pstr(b"Kick") + i32(0) + i32(3) + i32(4) + pstr(b"Note") + i32(0) + b"\1"),
         ("is_note", b"\0\1" + i32(12) + b"\0" + i32(1) + i32(2) + i32(3) + pstr(b"hi") + pstr(b"Sans") + i32(1) + b"\0\1\0"),
         ("rotator", (b"\0" + i32(90) + b"\0" * 5) * 2), ("thelock", (b"\1" + i32(5) + b"\0" * 23) * 2),
         ("thedata1", i32(1) + i32(128) * 3 + i32(1) + i32(300) + i32(1) + i32(200) + i32(0) * 14 + i32(0) * 11),
         ("thedata2", i32(720) + i32(650) + i32(82) + i32(40) + i32(444) + i32(650) + i32(100)),
         ("th_list", i32(1) + pstr(b"Kick") + pstr(b"Note"))]
old = [("theversion", pstr(b"2.9.4")), ("thedata", head + b"\0\0" + i32(0) + i32(0) + b"\0" + i32(0) + i32(0) + pstr(b"A") + i32(0) + b"\0"),
       ("is_note", b"\1" + pstr(b"old")), ("thelock", b"\0" * 28 + b"\1" + i32(9) + b"\0" + pstr(b"&cFF0000") + pstr(b"m")),
       ("gridfile", i32(44) + b"\1")]
os.makedirs("document", exist_ok=True)
for name, streams in (("empty_plot", empty), ("two_items", items), ("old_layout", old)):
    with open(os.path.join("document", name), "wb") as f:
        f.write(frame(streams))
