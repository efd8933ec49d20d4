#!/usr/bin/env python3
"""Copies C++ sources into a folder with every non-ASCII character written as octal escapes
of its CP932 bytes, for compilers that cannot convert UTF-8 literals to CP932 themselves.

Usage: cp932_sources.py SRC_ROOT DEST_ROOT DIR...   (DIRs relative to SRC_ROOT; "." for
SRC_ROOT itself, whose files go to DEST_ROOT/harness)
Outside string literals only comments hold non-ASCII text, where the escapes are harmless.
A file whose converted text is unchanged is not rewritten, so its objects stay up to date.
"""
import os
import sys


def escape(ch):
    try:
        raw = ch.encode("cp932")
    except UnicodeEncodeError:
        raw = b"?"
    return "".join("\\%03o" % b for b in raw)


def convert(text):
    return "".join(ch if ord(ch) < 128 else escape(ch) for ch in text)


src_root, dest_root, dirs = sys.argv[1], sys.argv[2], sys.argv[3:]
for d in dirs:
    dest_dir = os.path.join(dest_root, "harness" if d == "." else d)
    for name in os.listdir(os.path.join(src_root, d)):
        if not name.endswith((".h", ".cpp")):
            continue
        with open(os.path.join(src_root, d, name), encoding="utf-8") as f:
            text = convert(f.read())
        os.makedirs(dest_dir, exist_ok=True)
        dest = os.path.join(dest_dir, name)
        if os.path.exists(dest):
            with open(dest, encoding="ascii") as f:
                if f.read() == text:
                    continue
        with open(dest, "w", encoding="ascii") as f:
            f.write(text)
