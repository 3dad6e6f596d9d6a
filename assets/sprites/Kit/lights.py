"""Light, shadow, and plain white shapes. The white ones take their colour from a tint."""

from drawing import *


def haze(*stops):
    return Gradient(*((offset, WHITE, opacity) for offset, opacity in stops), radial=True)


beams = around(12, sector(256, -7.5, 7.5, WHITE))
save_centred(
    "rays",
    512,
    512,
    circle(0, 0, 256, haze((0, 1), (0.45, 0.5), (1, 0))).within(beams),
    circle(0, 0, 150, haze((0, 0.8), (1, 0))),
    scale=1,
)
save_centred(
    "glow", 256, 256, circle(0, 0, 128, haze((0, 1), (0.25, 0.75), (0.5, 0.35), (0.75, 0.1), (1, 0))), scale=0.75
)
save_centred(
    "sparkle", 64, 64, circle(0, 0, 22, haze((0, 0.8), (1, 0))), twinkle(0, 0, 31), twinkle(0, 0, 15).turned(45)
)
save("shine", 96, 128, path("M36 0H72L36 128H0Z", WHITE).faded(0.55), path("M82 0H96L60 128H46Z", WHITE).faded(0.35))
save("shadow", 128, 128, box(24, 24, 80, 80, 20, "#000000").blurred(9).faded(0.6), border=(60, 60, 60, 60), scale=1)
save("fade", 8, 128, box(0, 0, 8, 128, 0, sheen(0, 1)))
save("vignette", 256, 256, box(-53, -53, 362, 362, 0, haze((0.35, 0), (0.65, 0.35), (1, 1))), scale=1)

save("square", 8, 8, box(0, 0, 8, 8, 0, WHITE))
save_centred("circle", 128, 128, circle(0, 0, 63.5, WHITE), scale=2)
save_centred("ring", 128, 128, ring(0, 0, 57.5, WHITE, 12), scale=2)
save("box", 64, 64, box(0, 0, 64, 64, 20, WHITE), border=(22, 22, 22, 22))
save("capsule", 64, 32, box(0, 0, 64, 32, 16, WHITE), border=(16, 15, 16, 15))
save("triangle", 48, 40, path("M24 4L44 36H4Z", WHITE, 3))
save(
    "frame",
    96,
    96,
    line("M26 4H70A22 22 0 0 1 92 26V70A22 22 0 0 1 70 92H26A22 22 0 0 1 4 70V26A22 22 0 0 1 26 4", WHITE, 7),
    border=(30, 30, 30, 30),
)
