#!/usr/bin/env python3
"""Writes the hostile-input corpus of the document reader (run from this folder)."""
import sqlite3, struct, os

DOC_ID = 0x424C5844   # "BLXD"
PREFS_ID = 0x424C5850 # "BLXP"

def i32(v): return struct.pack('>i', v)
def pstr(b): return bytes([len(b)]) + b

def volume(name, app_id, streams):
    if os.path.exists(name):
        os.remove(name)
    db = sqlite3.connect(name)
    db.execute('PRAGMA application_id=%d' % app_id)
    db.execute('CREATE TABLE streams(name TEXT PRIMARY KEY COLLATE NOCASE, data BLOB NOT NULL)')
    for k, v in streams:
        db.execute('INSERT INTO streams VALUES(?, ?)', (k, v))
    db.commit()
    db.close()

head = i32(720) + i32(576) + b'\0\0'
version = ('theversion', pstr(b'2.9.8.2') + b'\0')

with open('not_a_document.bnx', 'wb') as f:
    f.write(b'This is a text file, not a plot.\n')
open('empty_file.bnx', 'wb').close()

db = sqlite3.connect('foreign_sqlite.bnx.tmp')
db.execute('CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT)')
db.execute("INSERT INTO notes(body) VALUES('someone else''s database')")
db.commit(); db.close()
os.replace('foreign_sqlite.bnx.tmp', 'foreign_sqlite.bnx')

volume('preferences_store.bnx', PREFS_ID, [('recents', b'')])
volume('no_thedata.bnx', DOC_ID, [version])
volume('truncated_thedata.bnx', DOC_ID, [version, ('thedata', head + i32(2) + i32(0) + b'\0' + i32(10))])
volume('huge_counts.bnx', DOC_ID, [version,
       ('thedata', head + i32(0x7FFFFFFF) + i32(0) + b'\0' + b'\1'),
       ('th_list', i32(0x7FFFFFFF) + pstr(b'A')),
       ('thedata1', i32(0x7FFFFFFF)),
       ('listheight', b'\0\1\0' + i32(0x7FFFFFFF))])
volume('negative_lengths.bnx', DOC_ID, [version,
       ('thedata', head + i32(0) + i32(-5) + b'\0'),
       ('thestage', b'\1\0' + i32(-1))])
corrupt = b'\x89PNG\r\n\x1a\n' + i32(13) + b'IHDR' + i32(16) + i32(16) + bytes([8, 2, 0, 0, 0]) + b'\xa5' * 40
volume('corrupt_png.bnx', DOC_ID, [version,
       ('thedata', head + i32(0) + i32(0) + pstr(b'Plot') + i32(10) + i32(20) + pstr(b'Amp') + i32(len(corrupt)) + corrupt + b'\0'),
       ('belated', b'\0'), ('rotator', b'\0' + i32(0) + b'\0' * 5), ('thelock', b'\0' * 28)])
oversize = b'\x89PNG\r\n\x1a\n' + i32(13) + b'IHDR' + i32(100000) + i32(100000) + bytes([8, 2, 0, 0, 0]) + b'\0' * 4
volume('oversized_png.bnx', DOC_ID, [version,
       ('thedata', head + i32(0) + i32(0) + b'\0' + i32(0) + i32(0) + pstr(b'Big') + i32(len(oversize)) + oversize + b'\0')])

# Drawings whose columns of one kind disagree, or whose count is negative: damage.
drawn = head + i32(-1) + i32(0) + b'\0' + b'\1'
def drawing(fills, line_ends, line_starts):
    return fills + i32(0) * 8 + line_ends + i32(0) * 2 + line_starts + i32(0) * 8 + i32(-10) + i32(20) + i32(10)
one_line_ends = i32(1) + i32(110) + i32(1) + i32(20)
one_line_starts = i32(1) + i32(10) + i32(1) + i32(20)
volume('drawing_fill_columns_differ.bnx', DOC_ID, [version, ('thedata', drawn),
       ('thedata1', drawing(i32(0) + i32(1) + i32(300) + i32(1) + i32(200), one_line_ends, one_line_starts))])
volume('drawing_line_columns_differ.bnx', DOC_ID, [version, ('thedata', drawn),
       ('thedata1', drawing(i32(0) * 3, one_line_ends, i32(3) + i32(10) + i32(11) + i32(12) + i32(1) + i32(20)))])
volume('drawing_negative_fill_count.bnx', DOC_ID, [version, ('thedata', drawn),
       ('thedata1', drawing(i32(-2) + i32(1) + i32(300) + i32(1) + i32(200), one_line_ends, one_line_starts))])

# The same drawings as seeds of the reader's fuzzer: each stream one byte naming it (its index in
# the fuzzer's list), a big-endian 16-bit length and its bytes.
def seed(name, streams):
    with open(os.path.join('..', '..', '..', 'fuzz', 'corpus', 'document', name), 'wb') as f:
        for index, data in streams:
            f.write(bytes([index]) + struct.pack('>H', len(data)) + data)
seed('drawing_columns_differ', [(2, drawn),
     (6, drawing(i32(0) + i32(1) + i32(300) + i32(1) + i32(200), one_line_ends,
                 i32(3) + i32(10) + i32(11) + i32(12) + i32(1) + i32(20)))])
seed('drawing_negative_count', [(2, drawn),
     (6, drawing(i32(-2) + i32(1) + i32(300) + i32(1) + i32(200), one_line_ends, i32(-1) + i32(1) + i32(20)))])
