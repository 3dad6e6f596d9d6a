"""A painted plate that stands on its edge, its shards, and a post to stand it on."""

from _toys import about_its_middle
from modelling import Node, box, cylinder, extrude, join, lathe, save, star

RADIUS, SHARDS = 0.6, 7
CHINA, BLUE, GOLD, WOOD = "#FFFDF4", "#2388E8", "#FFC933", "#B57C46"
# The front from the rim inwards: (share of the radius, height, the colour from here on).
BANDS = [(1, 0.05, GOLD), (0.94, 0.06, BLUE), (0.74, 0.035, CHINA), (0.66, 0.0, CHINA), (0.5, 0, BLUE),
         (0.45, 0, CHINA), (0, 0, CHINA)]


def dish(arc=(0, 360), segments=35):
    front = join(lathe([(a * RADIUS, low), (b * RADIUS, high)], segments, arc).paint(color)
                 for (a, low, color), (b, high, _) in zip(BANDS, BANDS[1:]))
    back = lathe([(0, -0.03), (RADIUS * 0.66, -0.03), (RADIUS, 0.03), (RADIUS, 0.05)], segments, arc).paint(CHINA)
    return (front + back).surface(gloss=0.8, glow=0.3).rotate(x=-90).move(y=RADIUS)


def shard(index):
    return about_its_middle(f"Shard{index}", dish((360 * index / SHARDS, 360 * (index + 1) / SHARDS), 5))


emblem = extrude(star(5, RADIUS * 0.36, RADIUS * 0.17), 0.012).paint("#E5392F").surface(glow=0.3).move(y=RADIUS)
save("TargetPlate", Node("Face", dish() + emblem))
save("TargetBigPlate", Node("Face", (dish() + emblem).scale(1.6)))
save("TargetPlateChips", *map(shard, range(SHARDS)))

foot = box(0.7, 0.1, 0.12, 0.02).move(y=0.05).around(4).shade(0.8)
shelf = box(0.6, 0.08, 0.3, 0.02).move(y=0.96)
post = (foot + cylinder(0.075, 0.94, 8, top=0.06) + shelf).paint_along("y", "#8A5A30", WOOD, "#D19A5C")
save("TargetPost", Node("Post", post + cylinder(0.078, 0.1, 8).move(y=0.72).paint("#E5392F")))
