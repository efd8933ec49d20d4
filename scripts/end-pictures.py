#!/usr/bin/env python3
# Generates the box pictures of the member-end editors in picture coordinates (dialog units,
# 220 x 150, picture origin 112, 7 in the dialogs): 156-158 with a mark and a dimension arrow
# at every member end (check positions, moment shifts, rigid zones) and 241-243 without the
# middle-wall ends (anchorage positions), for one to three cells.  The labels "L1", "L2", ...
# of the dialogs' templates stand beside the arrows.  Run from the repository root.
T, H = 7.0, 4.0          # member thickness and haunch leg
TOP, BOT = 25.0, 119.0   # outer faces of the slabs
OFF = 14.0               # distance of a slab mark from its joint
BOXES = {1: (68.0, 150.0, []), 2: (42.0, 176.0, [109.5]), 3: (23.0, 197.0, [85.5, 135.5])}


def picture(cells, middle_marks):
    left, right, mids = BOXES[cells]
    axes = [left + T / 2] + mids + [right - T / 2]
    ta, ba = TOP + T / 2, BOT - T / 2
    out = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 220 150" width="660" height="450" font-family="sans-serif">',
           '  <rect x="0" y="0" width="220" height="150" fill="#ffffff"/>']
    d = f"M{left},{TOP} H{right} V{BOT} H{left} Z"
    for a, b in zip([left + T] + [m + T / 2 for m in mids], [m - T / 2 for m in mids] + [right - T]):
        y0, y1 = TOP + T, BOT - T
        d += f" M{a+H},{y0} H{b-H} L{b},{y0+H} V{y1-H} L{b-H},{y1} H{a+H} L{a},{y1-H} V{y0+H} Z"
    out.append(f'  <path d="{d}" fill="#d9d9d9" fill-rule="evenodd" stroke="#000" stroke-width="0.5"/>')
    out.append('  <g stroke="#808080" stroke-width="0.3" stroke-dasharray="3,1.5,0.6,1.5" fill="none">')
    out.append(f'    <line x1="{left-3}" y1="{ta}" x2="{right+3}" y2="{ta}"/>')
    out.append(f'    <line x1="{left-3}" y1="{ba}" x2="{right+3}" y2="{ba}"/>')
    for x in axes:
        out.append(f'    <line x1="{x}" y1="{TOP-3}" x2="{x}" y2="{BOT+3}"/>')
    out.append('  </g>')
    marks, arrows = [], []
    for a, b in zip(axes[:-1], axes[1:]):
        for slab_y, ay in ((TOP, TOP - 2.5), (BOT, BOT + 2.5)):
            for x0, x1 in ((a, a + OFF), (b, b - OFF)):
                marks.append((x1, slab_y, x1, slab_y + (T if slab_y == TOP else -T)))
                arrows.append((x0, ay, x1, ay))
    for k, x in enumerate(axes):
        if not middle_marks and 0 < k < len(axes) - 1:
            continue
        side = -1 if k == 0 else 1
        edge = x + side * (T / 2 + 2.5)
        for y0, y1 in ((ta, ta + 16), (ba, ba - 16)):
            marks.append((x - T / 2, y1, x + T / 2, y1))
            arrows.append((edge, y0, edge, y1))
    out.append('  <g stroke="#c00000" stroke-width="0.6">')
    for m in marks:
        out.append(f'    <line x1="{m[0]}" y1="{m[1]}" x2="{m[2]}" y2="{m[3]}"/>')
    out.append('  </g>')
    out.append('  <g stroke="#1f4e99" stroke-width="0.35" fill="#1f4e99">')
    for (x0, y0, x1, y1) in arrows:
        out.append(f'    <line x1="{x0}" y1="{y0}" x2="{x1}" y2="{y1}"/>')
        if y0 == y1:
            s = 1 if x1 > x0 else -1
            out.append(f'    <path d="M{x1},{y1} l{-s*2},-0.9 v1.8 Z" stroke="none"/>')
            out.append(f'    <line x1="{x0}" y1="{y0-1.2}" x2="{x0}" y2="{y0+1.2}"/>')
        else:
            s = 1 if y1 > y0 else -1
            out.append(f'    <path d="M{x1},{y1} l-0.9,{-s*2} h1.8 Z" stroke="none"/>')
            out.append(f'    <line x1="{x0-1.2}" y1="{y0}" x2="{x0+1.2}" y2="{y0}"/>')
    out.append('  </g>')
    out.append('</svg>')
    return "\n".join(out) + "\n"


for cells in (1, 2, 3):
    with open(f'resources/pictures/{155 + cells}.svg', 'w') as f:
        f.write(picture(cells, True))
    with open(f'resources/pictures/{240 + cells}.svg', 'w') as f:
        f.write(picture(cells, False))
