"""A plank jetty from behind the origin to the harbour's pier, for an archer who stands beside the middle one."""

import random

from modelling import Node, box, cylinder, join, mix, save, shade, steps, torus

HALF_WIDTH, START, END = 0.72, -3, 9
PLANK, WEATHERED, PILE, ROPE = "#C9966A", "#B89078", "#7A5240", "#F0D8A0"

dice = random.Random(2)
planks = join(box(2 * HALF_WIDTH + dice.uniform(0, 0.08), 0.04, 0.235).move(0, -0.02, z)
              .paint(shade(mix(PLANK, WEATHERED, dice.random()), dice.uniform(0.9, 1.06)))
              for z in steps(START, END - 0.125, 48))
beam = box(HALF_WIDTH * 1.9, 0.2, END - START).move(0, -0.125, (START + END) / 2).paint(shade(PILE, 0.85))
pile = cylinder(0.075, 1, 8).move(y=-0.83).paint(PILE) + torus(0.08, 0.014, 8, 4).move(y=0.07).paint(ROPE)
piles = join(pile.move(HALF_WIDTH + 0.1, 0, z) for z in (3.6, 6.2)).mirrored()
save("TargetJetty", Node("Jetty", planks + beam + piles))
