"""The named parts of a model. The game makes one object of each."""

from collections import namedtuple

Placement = namedtuple("Placement", "at rotation scale color", defaults=((0, 0, 0), 1.0, "#FFFFFF"))
Placement.__doc__ = "Where one of a node's instances stands, and the colour that it is multiplied by."


class Material:
    """A shader of assets/shaders with its keywords and properties: numbers, tuples, colours or "Textures/" paths."""

    def __init__(self, *keywords, shader="Lit", **properties):
        self.shader = shader
        self.keywords = set(keywords)
        self.properties = properties


class Node:
    """`at` is the node's pivot in its parent's space; its mesh and its children are relative to that pivot.

    `instances` draws the mesh once for each Placement. `morph` is a function of p, or a mesh with the same faces: the
    shape that the mesh takes as its renderer's morph weight goes to 1. A function moves the children's pivots
    too. `shadow` says whether it casts one.
    """

    def __init__(self, name, mesh=None, *, at=(0, 0, 0), rotation=(0, 0, 0), scale=1.0, children=(), material=None,
                 instances=None, morph=None, shadow=True):
        self.name = name
        self.mesh = mesh
        self.at = at
        self.rotation = rotation
        self.scale = scale
        self.children = list(children)
        self.material = material or Material()
        self.instances = None if instances is None else list(instances)
        self.morph = morph
        self.shadow = shadow
