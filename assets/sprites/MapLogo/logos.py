"""Each chapter's logo: a little view of it, with room below for its name."""

from _scenery import *

WIDTH, HEIGHT = 184, 156


def logo(name, sky, ground, *things):
    view = box(5, 5, WIDTH - 10, HEIGHT - 10, 20, Gradient(*sky)).holding(
        circle(148, 34, 15, "#FFFBE0"),
        path("M0 92Q60 74 110 86T184 80V156H0Z", Gradient(*ground)),
        *(inked(shape, width=1.6).at(x, y, size) for shape, x, y, size in things),
    )
    save(name, WIDTH, HEIGHT, inked(view), scale=2)


logo("Meadow", ("#5CC8FF", "#DFF6FF"), ("#A5DB72", "#58B23C"), (oak(), 30, 98, 0.6), (windmill(), 90, 98, 0.66), (butt(), 148, 100, 0.7))
logo("Forest", ("#FFC978", "#FFF0C8"), ("#B9BE58", "#7FA043"), (pine(), 32, 98, 0.75), (oak(MAPLE), 146, 100, 0.66), (oak(AMBER), 88, 102, 0.9))
logo("Canyon", ("#FF9A6B", "#FFE9A8"), ("#F7CF8A", "#E39A62"), (mesa(), 66, 96, 0.85), (cactus(), 146, 102, 0.8))
logo("Peaks", ("#4A9BF0", "#CFEBFF"), (WHITE, "#B5CBEC"), (mountain(), 86, 98, 0.84), (pine(snowy=True), 26, 102, 0.55), (pine(snowy=True), 156, 102, 0.6))
logo("Harbour", ("#B58CF0", "#FFC98A"), ("#4FD0E0", "#2388E8"), (rock(), 56, 102, 1), (lighthouse(), 56, 92, 0.56), (boat(), 128, 98, 0.68))
logo("Graveyard", ("#2A2460", "#7A5FC0"), ("#4A5A94", "#2F3F6E"), (dead_tree(), 34, 98, 0.75), (chapel(), 96, 96, 0.58), (pumpkin(), 150, 98, 0.9))
