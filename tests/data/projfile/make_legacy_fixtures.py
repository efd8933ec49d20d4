#!/usr/bin/env python3
"""Writes the predecessor-format (.dvc) fixtures of the project-file tests.

Run from this folder: python3 make_legacy_fixtures.py.  The files are CP932 text: a 37-byte
title line, a directory of block sizes, then the blocks.  The values are chosen so that each
conversion of the reader shows in the records (see tests/app/file/LegacyProjectFileTest.cpp).
"""


def header(version):
    line = "ボックスカルバートの設計".encode("cp932") + b"    Ver " + version.encode() + b"\n"
    assert len(line) == 37
    return line


def directory(sizes, length):
    text = "BLOCKS " + " ".join("%05d" % s for s in sizes)
    data = text.encode().ljust(length - 1) + b"\n"
    assert len(data) == length
    return data


def block(lines, eol):
    return eol.join(l.encode("cp932") for l in lines) + eol


def conditions(cells, dims, ends_bend, ends_shear):
    return [
        "[条件]", "旧ボックス函渠", "4 %d 2 0 3 1 0 1 1 0" % cells, "<<DimBox>>",
        " ".join(dims[:9]), " ".join(dims[9:]),
        "[地盤]", "1000 2000 3000", "[杭]", "2", "0.5 30000 8000", "5.0 31000 8100",
        "[土圧]", "0.05 1.20 1.0 0.5 0.0", "0.5 0.4", "1 1.0 2 0.3",
        "[材料]", "2.5 15", "240 80 90 85 3.9 0 0 1800",
        "[単位重量]", "2.3 1.8 2.0 2.5 1.0",
        "[未使用]", " ".join(["0"] * 11), "[未使用]", " ".join(["0"] * 8), " ".join(["0"] * 8),
        "[曲げ]", "2 1", " ".join(ends_bend[:10]), " ".join(ends_bend[10:]), "0",
        "[せん断]", "0 1 0 1", " ".join(ends_shear[:10]), " ".join(ends_shear[10:]),
        "[軸力]", "0 1 0 0 1 1", "0.1 0.2 0.3 0.4 0.5 0.6",
        "[オプション]", "1 0 0 1 1 0 1 1",
    ]


def loads():
    lines = ["[荷重ケース]", "2", "常時１", "1 0 1 0 0 0 5 0 0 0 0 0 0 0 0 0",
             "常時２", "0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0", "<<WaterOutHeight>>", "1.5",
             "[内水]", "内水１", "0.5 0.6 0.0", "内水２", "0 0 0", "内水３", "0 0 0", "[活荷重]",
             "2 10.0 3.0", "Ｔ荷重", "1.0 100 0.2 45 0", "3.0 100 0.2 45 1"]
    for _ in range(6):
        lines += ["0 0 0", "なし"]
    lines += ["[任意死荷重]", "任意１", "2", "0 2 0.5 1.0 10 12", "3 3 0.0 0.0 5 5",
              "任意２", "0", "[温度]", "0 0 10"]
    return lines


def rebar():
    lines = ["[モーメントシフト]", " ".join(str(i + 1) for i in range(10)),
             " ".join(str(i + 1) for i in range(10, 20)), "<<DimRigid>>",
             " ".join(str(100 + i) for i in range(10)),
             " ".join(str(100 + i) for i in range(10, 20)), "[隅角部]"]
    for r in range(36):
        lines.append("0.0 0.0 " + " ".join(str(r * 10 + k) for k in range(1, 9)))
    lines.append("[支間部]")
    for s in range(10):
        lines.append("0.0 0.0 " + " ".join(str(500 + s * 10 + k) for k in range(1, 9)))
    lines += ["[その他]", "0 0 0 0 0 0 0"]
    return lines


def wings():
    lines = ["[ウィング]", "3.2 3.3 240 80 3.9 1800 15 1.2 1.3"]
    for w, tail in ((0, "1 3"), (1, "0 1")):
        for j in range(4):
            lines.append("%g %d %d" % (j + 0.5 + w, 10 * j, 20 * j))
            lines.append("13 %d 16 %d" % (250 + j + 10 * w, 125 + j))
        lines.append("%d 2.0 1.0 0.5 2.0 1.5 0.4 70" % (3 + w))
        lines.append("0.5 1.8 1.0 1.0 1.0 " + tail)
    return lines


def write(name, version, blocks, eol):
    data = [block(b, eol) for b in blocks]
    dir_len = 30 if version == "1.00" else 35
    with open(name, "wb") as f:
        f.write(header(version) + directory([len(d) for d in data], dir_len) + b"".join(data))


dims = ["0.40", "3.00", "0.45", "0.35", "2.50", "0.30", "2.00", "0.36", "0.10",
        "0.11", "0.12", "0.13", "0.14", "0.15", "0.16", "0.17", "0.18", "0.19"]
ends = ["%.2f" % ((i + 1) / 100) for i in range(20)]
shear = [str(i + 1) for i in range(20)]
write("legacy_v11_two_cells.dvc", "1.10",
      [conditions(2, dims, ends, shear), loads(), rebar(), wings()], b"\r\n")
write("legacy_v10_one_cell.dvc", "1.00",
      [conditions(1, dims, ends, shear), loads(), rebar()], b"\n")
