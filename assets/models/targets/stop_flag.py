"""The shield that covers the waiting archer's face in a round match. Its origin is that face's centre."""

from modelling import Node, box, cylinder, save, torus

RADIUS, RED = 0.82, "#E5392F"

board = cylinder(RADIUS, 0.03, 40).paint("#FFF6DC")
sign = torus(RADIUS * 0.86, 0.11, 40, 6) + box(RADIUS * 1.7, 0.1, 0.2, 0.02).move(y=0.04).rotate(y=45)
save("TargetStopFlag", Node("Cover", (board + sign.paint(RED)).surface(glow=0.4).rotate(x=-90).move(z=-0.16)))
