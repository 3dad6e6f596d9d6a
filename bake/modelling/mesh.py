"""The mesh: polygons that never change. Every operation returns a new mesh, so calls chain and parts can be reused."""

import itertools
import math
from collections import defaultdict, namedtuple

from .colors import Color, gradient, rgb, shade
from .noise import noise
from .vectors import Vec, euler, triple

# A corner without a normal gets one from its faces when the mesh is saved.
Corner = namedtuple("Corner", "position color uv normal sway gloss glow metal",
                    defaults=(Color(1, 1, 1), (0.0, 0.0), None, 0.0, 0.0, 0.0, 0.0))


class Face(namedtuple("Face", "corners crease")):
    """A convex polygon, clockwise from outside. It blends into neighbours that meet it at under `crease` degrees."""

    __slots__ = ()

    def center(self):
        return sum((corner.position for corner in self.corners), Vec()) / len(self.corners)

    def normal(self):
        first, *rest = (corner.position for corner in self.corners)
        return sum(((a - first).cross(b - first) for a, b in zip(rest, rest[1:])), Vec()).unit()


def _function(value):
    return value if callable(value) else lambda *_: value


def weld_key(position):
    return tuple(round(part * 1e5) for part in position)


class Mesh:
    def __init__(self, faces=()):
        self.faces = list(faces)

    def __add__(self, other):
        return Mesh(self.faces + other.faces)

    def bounds(self):
        """The lowest and the highest corner of the box around the mesh."""
        axes = list(zip(*(corner.position for face in self.faces for corner in face.corners)))
        return Vec(*map(min, axes)), Vec(*map(max, axes))

    def triangle_count(self):
        return sum(len(face.corners) - 2 for face in self.faces)

    def _each_corner(self, change):
        return Mesh(Face(tuple(map(change, face.corners)), face.crease) for face in self.faces)

    # Placing and shaping

    def warp(self, move):
        """Moves every point p to move(p)."""
        return self._each_corner(lambda c: c._replace(position=Vec(*move(c.position))))

    def move(self, x=0.0, y=0.0, z=0.0):
        return self.warp(lambda p: p + (x, y, z))

    def rotate(self, x=0.0, y=0.0, z=0.0):
        turn = euler(x, y, z)
        return self._each_corner(
            lambda c: c._replace(position=c.position.rotated(turn), normal=c.normal and c.normal.rotated(turn)))

    def scale(self, *factors):
        """By one factor, or by three. A negative one mirrors."""
        x, y, z = factors = triple(factors[0]) if len(factors) == 1 else Vec(*factors)
        across = Vec(y * z, x * z, x * y) * math.copysign(1, x * y * z)
        scaled = self._each_corner(
            lambda c: c._replace(position=c.position.times(factors), normal=c.normal and c.normal.times(across).unit()))
        return scaled.inside_out() if x * y * z < 0 else scaled

    def place(self, at=(0, 0, 0), rotation=(0, 0, 0), scale=1.0):
        return self.scale(scale).rotate(*rotation).move(*at)

    def mirrored(self, axis="x"):
        """The mesh together with its mirror image."""
        return self + self.scale(*(-1 if name == axis else 1 for name in "xyz"))

    def around(self, count, axis="y"):
        """That many copies, turned evenly about an axis."""
        return join(self.rotate(**{axis: 360 * i / count}) for i in range(count))

    def roughen(self, amount, frequency=1.0, seed=0):
        return self.warp(lambda p: p + Vec(*(noise(*(p * frequency), seed=seed * 3 + i) for i in range(3))) * amount)

    def inside_out(self):
        return Mesh(Face(face.corners[::-1], face.crease) for face in self.faces)

    def two_sided(self):
        return self + self.inside_out()

    def keep(self, wanted):
        """Only the faces for which wanted(center, normal) holds."""
        return Mesh(face for face in self.faces if wanted(face.center(), face.normal()))

    def triangulated(self):
        """Gives each triangle a face of its own, for a faceted look."""
        return Mesh(
            Face((face.corners[0], a, b), face.crease)
            for face in self.faces for a, b in zip(face.corners[1:], face.corners[2:]))

    # Shading

    def smooth(self, crease=180.0):
        return Mesh(Face(face.corners, crease) for face in self.faces)

    def flat(self):
        return self.smooth(0.0)

    def normals(self, normal):
        """Sets the normals by hand, to a direction or to normal(p): grass lit like the ground, a crown like a ball."""
        at = _function(normal)
        return self._each_corner(lambda c: c._replace(normal=Vec(*at(c.position)).unit()))

    def with_normals(self):
        """Fills in the normals that were not set by hand."""
        face_normals = [face.normal() for face in self.faces]
        meeting = defaultdict(list)
        for face, normal in zip(self.faces, face_normals):
            if face.crease:
                for corner in face.corners:
                    meeting[weld_key(corner.position)].append(normal)

        def finish(face, own):
            least = math.cos(math.radians(face.crease)) - 1e-6

            def blended(corner):
                near = meeting[weld_key(corner.position)] if face.crease else [own]
                return sum((normal for normal in near if normal.dot(own) >= least), own * 1e-3).unit()

            return Face(tuple(c if c.normal else c._replace(normal=blended(c)) for c in face.corners), face.crease)

        return Mesh(map(finish, self.faces, face_normals))

    # Colour and surface

    def paint(self, color):
        """A colour, or color(p) for each corner."""
        at = _function(color if callable(color) else rgb(color))
        return self._each_corner(lambda c: c._replace(color=rgb(at(c.position))))

    def paint_faces(self, color):
        """color(center, normal) for each face, with hard edges between them. None leaves a face as it is."""

        def painted(face):
            chosen = color(face.center(), face.normal())
            if chosen is None:
                return face
            return Face(tuple(c._replace(color=rgb(chosen)) for c in face.corners), face.crease)

        return Mesh(map(painted, self.faces))

    def paint_in_turn(self, *colors):
        """Each face takes the next colour: stripes along a lathe or a sweep whose sides they divide evenly."""
        turns = itertools.cycle(colors)
        return self.paint_faces(lambda *_: next(turns))

    def paint_along(self, axis, *colors):
        """A gradient from one end of the mesh to the other, along "x", "y" or "z"."""
        low, high = (getattr(end, axis) for end in self.bounds())
        return self.paint(lambda p: gradient(colors, (getattr(p, axis) - low) / (high - low or 1)))

    def shade(self, brightness):
        """Multiplies the colours by a number, or by brightness(p)."""
        at = _function(brightness)
        return self._each_corner(lambda c: c._replace(color=shade(c.color, at(c.position))))

    def speckle(self, amount, seed=0):
        """Makes each face a little lighter or darker."""

        def varied(index, face):
            brightness = 1 + amount * noise(index, seed=seed)
            return Face(tuple(c._replace(color=shade(c.color, brightness)) for c in face.corners), face.crease)

        return Mesh(varied(index, face) for index, face in enumerate(self.faces))

    def surface(self, **values):
        """Sets any of sway, gloss, glow and metal, each from 0 to 1: a number, or a function of p."""
        functions = {name: _function(value) for name, value in values.items()}
        return self._each_corner(lambda c: c._replace(**{name: at(c.position) for name, at in functions.items()}))

    def map_uv(self, uv):
        """Texture coordinates uv(p); (0, 0) is a picture's top left corner."""
        return self._each_corner(lambda c: c._replace(uv=tuple(uv(c.position))))


def join(*meshes):
    """One mesh out of several, given one by one or as one iterable."""
    if len(meshes) == 1 and not isinstance(meshes[0], Mesh):
        meshes = meshes[0]
    return Mesh(face for mesh in meshes for face in mesh.faces)
