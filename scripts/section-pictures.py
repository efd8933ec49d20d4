#!/usr/bin/env python3
# Generates the section pictures 140-142 of the dimension dialog (one to three cells) and
# prints the positions of their dimension labels in picture coordinates (dialog units), which
# the dialog's template places over the picture (picture origin 134, 7).
W, H = 200, 170
X0, X1, Y0, Y1, T, HA = 20, 170, 28, 138, 10, 9
def gen(n):
    inner = (X1 - X0 - (n + 1) * T) / n
    walls = [X0 + i * (inner + T) for i in range(n + 1)]  # left edges of walls
    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {W} {H}" width="{W*3}" height="{H*3}">',
           f'<rect x="0" y="0" width="{W}" height="{H}" fill="#ffffff"/>']
    # concrete: outer minus cells (with haunches), as an even-odd path
    d = f'M{X0},{Y0} H{X1} V{Y1} H{X0} Z '
    for c in range(n):
        l = walls[c] + T; r = walls[c + 1]; t = Y0 + T; b = Y1 - T
        d += (f'M{l},{t+HA} L{l+HA},{t} L{r-HA},{t} L{r},{t+HA} L{r},{b-HA} L{r-HA},{b} L{l+HA},{b} L{l},{b-HA} Z ')
    svg.append(f'<path d="{d}" fill="#d9d9d9" fill-rule="evenodd" stroke="#000000" stroke-width="0.6"/>')
    labels = {}
    def dim_v(x, a, b):
        svg.append(f'<line x1="{x}" y1="{a}" x2="{x}" y2="{b}" stroke="#1f4e99" stroke-width="0.4"/>')
        for y in (a, b):
            svg.append(f'<line x1="{x-2}" y1="{y}" x2="{x+2}" y2="{y}" stroke="#1f4e99" stroke-width="0.4"/>')
    def dim_h(y, a, b):
        svg.append(f'<line x1="{a}" y1="{y}" x2="{b}" y2="{y}" stroke="#1f4e99" stroke-width="0.4"/>')
        for x in (a, b):
            svg.append(f'<line x1="{x}" y1="{y-2}" x2="{x}" y2="{y+2}" stroke="#1f4e99" stroke-width="0.4"/>')
    # heights: L1..L3
    xs = X1 + 6
    segs = [(Y0, Y0 + T), (Y0 + T, Y1 - T), (Y1 - T, Y1)]
    for i, (a, b) in enumerate(segs):
        dim_v(xs, a, b)
        labels[i + 1] = (xs + 3, (a + b) / 2 - 4.5)
    # widths from row 4
    ys = Y1 + 8
    k = 4
    edges = []
    for c in range(n):
        edges.append((walls[c], walls[c] + T)); edges.append((walls[c] + T, walls[c + 1]))
    edges.append((walls[n], walls[n] + T))
    for (a, b) in edges:
        dim_h(ys, a, b)
        labels[k] = ((a + b) / 2 - 7, ys + 3)
        k += 1
    # haunch pairs: (corner, first row) ; corner = (cell, 'tl'/'tr'/'bl'/'br')
    if n == 1:
        pairs = [((0, 'tl'), 7), ((0, 'bl'), 9)]
    else:
        base = 2 * n + 5
        pairs = [((0, 'tl'), base), ((1, 'tl'), base + 2), ((1, 'bl'), base + 4), ((0, 'bl'), base + 6)]
    for (c, corner), row in pairs:
        l = walls[c] + T; r = walls[c + 1]; t = Y0 + T; b = Y1 - T
        cx = l if corner[1] == 'l' else r
        cy = t if corner[0] == 't' else b
        sx = 1 if corner[1] == 'l' else -1   # into the cell horizontally
        sy = 1 if corner[0] == 't' else -1
        # vertical leg (along the wall): dimension beside the haunch inside the cell
        x = cx + sx * (HA + 3)
        dim_v(x, min(cy, cy + sy * HA), max(cy, cy + sy * HA))
        labels[row] = (x + 2 if sx > 0 else x - 16, (cy + sy * HA / 2) - 4.5)
        y = cy + sy * (HA + 3)
        dim_h(y, min(cx, cx + sx * HA), max(cx, cx + sx * HA))
        labels[row + 1] = (cx + sx * HA / 2 - 7, y + 2 if sy > 0 else y - 11)
    svg.append('</svg>')
    return '\n'.join(svg) + '\n', labels
import os
root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
for n, pid in ((1, 140), (2, 141), (3, 142)):
    s, labels = gen(n)
    open(os.path.join(root, 'resources', 'pictures', f'{pid}.svg'), 'w').write(s)
    print(n, [(k, round(labels[k][0]), round(labels[k][1])) for k in sorted(labels)])
