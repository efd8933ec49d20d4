#!/usr/bin/python3
"""Renders report figure drawings (DXF) to PNG pictures for the documentation.

Usage: scripts/render_figures.py OUTPUT_FOLDER FILE.dxf...
Each drawing is drawn on a white page of its extents with ezdxf's drawing add-on and
matplotlib (python3-ezdxf, python3-matplotlib) and saved as OUTPUT_FOLDER/<name>.png.
"""
import os
import sys

import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib import font_manager  # noqa: E402
import ezdxf  # noqa: E402
from ezdxf.addons.drawing import Frontend, RenderContext  # noqa: E402
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend  # noqa: E402
from ezdxf.addons.drawing.properties import LayoutProperties  # noqa: E402
from ezdxf.addons.drawing import mpl_text_renderer  # noqa: E402
from matplotlib.font_manager import FontProperties  # noqa: E402

# The drawings' texts are Japanese: draw every text in a CJK font.
CJK_FONT = FontProperties(family="Noto Sans CJK JP")
mpl_text_renderer._get_font_properties = lambda font: CJK_FONT


def render(path, out_folder):
    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    lo = doc.header.get("$EXTMIN", (0, 0, 0))
    hi = doc.header.get("$EXTMAX", (1500, 1100, 0))
    width, height = hi[0] - lo[0] + 20, hi[1] - lo[1] + 20
    # One pixel a drawing unit, the whole extents with a margin of 10.
    fig = plt.figure(figsize=(width / 100, height / 100), dpi=100)
    ax = fig.add_axes([0, 0, 1, 1])
    ax.set_axis_off()
    ctx = RenderContext(doc)
    props = LayoutProperties.from_layout(msp)
    props.set_colors("#ffffff")
    Frontend(ctx, MatplotlibBackend(ax, font=CJK_FONT)).draw_layout(msp, finalize=False, layout_properties=props)
    ax.set_xlim(lo[0] - 10, hi[0] + 10)
    ax.set_ylim(lo[1] - 10, hi[1] + 10)
    ax.set_aspect("equal", adjustable="datalim")
    name = os.path.splitext(os.path.basename(path))[0] + ".png"
    fig.savefig(os.path.join(out_folder, name), facecolor="white")
    plt.close(fig)


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    for f in font_manager.findSystemFonts():
        if "NotoSansCJK" in f or "NotoSerifCJK" in f:
            font_manager.fontManager.addfont(f)
    os.makedirs(sys.argv[1], exist_ok=True)
    for path in sys.argv[2:]:
        render(path, sys.argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main())
