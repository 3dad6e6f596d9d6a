"""Paints a chapter's map: ground, water, a road through the points of the chapter's template, and scenery beside it."""

import math
import random
from pathlib import Path
from xml.etree import ElementTree

from drawing import *

WIDTH, HEIGHT = 1040, 1480
#: What every shape of screen shows of the picture: left, top, right, bottom.
ALWAYS_SEEN = 196, 370, 846, 1110
ROAD_WIDTH, POINT_RADIUS = 46, 52
TEMPLATES = Path(__file__).parent.parent / "templates/Prefabs/UI"


def smooth(points, steps=12):
    """Close points along a curve through the given ones."""
    padded = [points[0], *points, points[-1]]

    def blend(t, a, b, c, d):
        return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * b - a - 3 * c + d))) / 2

    spans = zip(padded, padded[1:], padded[2:], padded[3:])
    return [tuple(blend(i / steps, *axis) for axis in zip(*span)) for span in spans for i in range(steps)] + [points[-1]]


def course(points):
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points)


def distance(place, points):
    return min((math.dist(place, point) for point in points), default=math.inf)


class Land:
    """Call its methods from the ground upwards, the larger scenery first."""

    def __init__(self, chapter, ground, patch, tuft):
        anchors = ElementTree.parse(TEMPLATES / f"pkUIMapStage{chapter}.xml").iterfind("Node/Node")
        places = (map(float, anchor.get("pos").split()) for anchor in anchors)
        self._points = [(WIDTH / 2 + x, HEIGHT / 2 - y) for x, y in places]
        self._road = smooth(self._points)
        self._random = random.Random(chapter)
        self._is_wet = lambda place, margin: False
        self._standing = []
        self._layers = [box(0, 0, WIDTH, HEIGHT, 0, ground)]
        self._layers += [self._blob(*self._anywhere(), self._random.uniform(50, 130), patch).faded(0.3) for _ in range(34)]
        self._layers += [line("M-9 0q4-7 9 0q4-7 9 0", tuft, 3).faded(0.6).at(*self._anywhere()) for _ in range(220)]

    def river(self, through, tone, width=60):
        bed = smooth(through, 24)
        self._is_wet = lambda place, margin: distance(place, bed) < width / 2 + margin
        banks = [(CREAM.base, 20), (tone.dark, 6), (tone.base, 0), (tone.light, -width / 2)]
        self._layers += [line(course(bed), paint, width + more) for paint, more in banks]
        self._layers += [line(course(bed[i : i + 3]), WHITE, 3).at(self._random.uniform(-12, 12), i % 17 - 8).faded(0.7) for i in range(0, len(bed) - 3, 6)]

    def islands(self, circles):
        """Makes the ground a sea."""
        self._is_wet = lambda place, margin: all(
            math.hypot(place[0] - x, (place[1] - y) / 0.8) > radius * 0.92 - margin for x, y, radius in circles
        )
        shores = [self._blob(x, y, radius, WHITE) for x, y, radius in circles]
        for paint, grow, drop in ("#7FE3EA", 34, 8), (WHITE, 16, 10), ("#C99B5C", 8, 10), ("#FBE3A8", 8, 0):
            self._layers.append(silhouette(group(*shores), paint, grow).at(0, drop))
        self._layers += [self._blob(x, y - 4, radius * 0.84, Gradient("#A5DB72", "#6CC04A")) for x, y, radius in circles]

    def road(self, tone):
        way = course(self._road)
        self._layers += [line(way, tone.dark, ROAD_WIDTH + 8).at(0, 3), line(way, tone.base, ROAD_WIDTH), line(way, tone.light, ROAD_WIDTH - 14)]
        planks = []
        for here, ahead in zip(self._road, self._road[1:]):
            if self._is_wet(here, 16):
                heading = math.degrees(math.atan2(ahead[1] - here[1], ahead[0] - here[0]))
                planks.append(inked(box(-7, -31, 14, 62, 3, WOOD.light), width=2, colour=WOOD.dark).at(*here, 1, heading))
        self._layers += planks + [circle(x, y, 4, tone.dark).faded(0.55) for x, y in self._road[::2]]

    def landmarks(self, *buildings):
        """Each takes the roomiest place that is left in the part which is always seen."""
        left, top, right, bottom = ALWAYS_SEEN
        places = [(x, y) for x in range(left, right, 14) for y in range(top, bottom, 14)]
        room = {place: self._room(place, 42) for place in places if not self._is_wet(place, 30)}
        for building in buildings:
            place = max(room, key=room.get)
            self._standing.append((place, 46, building, 0.95))
            room = {other: min(free, math.dist(other, place) / 3) for other, free in room.items()}

    def scatter(self, count, radius, *kinds, afloat=False):
        """Up to `count` things that each need that much room, larger the further they are from the road."""
        for _ in range(count * 14):
            place = self._anywhere()
            size = self._random.uniform(0.75, 1) + min(distance(place, self._points) / 500, 0.45)
            room = radius * size
            fits = self._is_wet(place, -room) if afloat else not self._is_wet(place, room * 0.6)
            if fits and self._room(place, room * 1.3) > room and self._is_free(place, room):
                self._standing.append((place, room, self._random.choice(kinds), size))
                if (count := count - 1) == 0:
                    return

    def specks(self, count, *colours):
        """Flowers, leaves or fireflies."""
        for place in (self._anywhere() for _ in range(count)):
            if distance(place, self._road) > ROAD_WIDTH and not self._is_wet(place, 14):
                self._layers.append(around(5, circle(0, -3.4, 2.6, self._random.choice(colours))).at(*place))

    def save(self):
        standing = sorted(self._standing, key=lambda thing: thing[0][1])
        shadows = group(*(ellipse(x + room * 0.25, y, room * 1.05, room * 0.36, NIGHT) for (x, y), room, _, _ in standing))
        things = (inked(shape, width=2, colour="#22304F").at(*place, size) for place, _, shape, size in standing)
        vignette = box(-200, -200, WIDTH + 400, HEIGHT + 400, 0, Gradient((0.5, NIGHT, 0), (1, NIGHT, 0.4), radial=True))
        save("land", WIDTH, HEIGHT, *self._layers, shadows.faded(0.18), *things, vignette, scale=1)

    def _anywhere(self):
        return round(self._random.uniform(0, WIDTH)), round(self._random.uniform(0, HEIGHT + 40))

    def _blob(self, x, y, radius, paint):
        rim = [polar(radius * self._random.uniform(0.9, 1.1), angle) for angle in range(0, 360, 40)]
        loop = smooth([(x + dx, y + dy * 0.8) for dx, dy in rim + rim[:3]])[12:-12]
        return polygon(loop, paint)

    def _room(self, place, height):
        """How far a thing that stands there, with its middle at that height, is from the road and the points."""
        spots = place, (place[0], place[1] - height)
        return min(min(distance(spot, self._road[::2]) - ROAD_WIDTH / 2, distance(spot, self._points) - POINT_RADIUS) for spot in spots)

    def _is_free(self, place, room):
        return all(math.dist(place, other) > (room + taken) * 0.9 for other, taken, _, _ in self._standing)
