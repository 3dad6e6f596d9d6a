"""Writes nodes as binary glTF. That format is right-handed with linear colours, so z and the winding are reversed."""

import json
import struct
import sys
from pathlib import Path

from .colors import rgb
from .vectors import Vec, clamp, euler, triple

INSTANCING = "EXT_mesh_gpu_instancing"
COMPONENT_TYPES = {"B": 5121, "H": 5123, "I": 5125, "f": 5126}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963


def save(name, *nodes, folder=None):
    """Writes <name>.glb into the folder that the script was given. The nodes become children of the model's object."""
    path = Path(folder or sys.argv[1]) / f"{name}.glb"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(_Document(nodes).to_bytes())


def _point(vector):
    return [vector[0], vector[1], -vector[2]]


def _rotation(angles):
    x, y, z, w = euler(*angles)
    return [-x, -y, z, w]


def _linear(color):
    color = [clamp(part) for part in rgb(color)]
    parts = [part / 12.92 if part <= 0.04045 else ((part + 0.055) / 1.055)**2.4 for part in color[:3]]
    return [round(part * 0xFFFF) for part in (*parts, color[3])]


def _bytes(*fractions):
    return [round(clamp(fraction) * 0xFF) for fraction in fractions]


def _property(value):
    return list(rgb(value)) if isinstance(value, str) and value.startswith("#") else value


def _index_corners(mesh, morphed):
    """The distinct (corner, morphed corner) pairs of a mesh, and its triangles as indices into them."""
    distinct, indices = {}, []
    for face, other in zip(mesh.faces, morphed.faces, strict=True):
        ids = [distinct.setdefault(_vertex_key(*pair), (len(distinct), pair))[0]
               for pair in zip(face.corners, other.corners, strict=True)]
        for a, b in zip(ids[1:], ids[2:]):
            indices += (ids[0], b, a)
    return [pair for _, pair in distinct.values()], indices


def _vertex_key(corner, morphed):
    numbers = (*corner.position, *corner.normal, *corner.color, *corner.uv, *corner[4:], *morphed.position)
    return tuple(round(number * 1e5) for number in numbers)


class _Document:
    def __init__(self, nodes):
        self.binary = bytearray()
        self.json = {"asset": {"version": "2.0", "generator": "Windmark"}, "scene": 0}
        self.meshes = {}
        self.json["scenes"] = [{"nodes": [self._node(node) for node in nodes]}]
        if self.binary:
            self.json["buffers"] = [{"byteLength": len(self.binary)}]

    def to_bytes(self):
        text = json.dumps(self.json, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        if self.binary:
            chunks += struct.pack("<I4s", len(self.binary), b"BIN\0") + self.binary
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _add(self, kind, entry):
        entries = self.json.setdefault(kind, [])
        entries.append(entry)
        return len(entries) - 1

    def _accessor(self, rows, code="f", target=None, bounded=False):
        width = len(rows[0])
        data = struct.pack(f"<{len(rows) * width}{code}", *(part for row in rows for part in row))
        view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data)}
        self.binary += data + bytes(-len(data) % 4)
        accessor = {
            "bufferView": self._add("bufferViews", view | ({"target": target} if target else {})),
            "componentType": COMPONENT_TYPES[code],
            "count": len(rows),
            "type": "SCALAR" if width == 1 else f"VEC{width}",
        }
        if code in "BH":
            accessor["normalized"] = True
        if bounded:
            axes = list(zip(*struct.iter_unpack("<3f", data)))
            accessor |= {"min": list(map(min, axes)), "max": list(map(max, axes))}
        return self._add("accessors", accessor)

    def _node(self, node, parent_morph=None):
        entry = {"name": node.name, "translation": _point(node.at), "rotation": _rotation(node.rotation),
                 "scale": list(triple(node.scale)), "extras": {"shadow": node.shadow}}
        if callable(parent_morph):
            entry["extras"]["morphOffset"] = _point(Vec(*parent_morph(Vec(*node.at))) - node.at)
        if node.mesh and node.mesh.faces and node.instances != []:
            entry["mesh"] = self._mesh(node)
            if node.instances:
                entry["extensions"] = {INSTANCING: {"attributes": self._instances(node.instances)}}
        if node.children:
            entry["children"] = [self._node(child, node.morph) for child in node.children]
        return self._add("nodes", entry)

    def _instances(self, placements):
        self.json["extensionsUsed"] = [INSTANCING]
        return {
            "TRANSLATION": self._accessor([_point(p.at) for p in placements]),
            "ROTATION": self._accessor([_rotation(p.rotation) for p in placements]),
            "SCALE": self._accessor([triple(p.scale) for p in placements]),
            "_COLOR": self._accessor([_linear(p.color) for p in placements], "H"),
        }

    def _mesh(self, node):
        material = self._material(node)
        key = (id(node.mesh), id(node.morph), material)
        if key not in self.meshes:
            self.meshes[key] = self._add("meshes", {"primitives": [self._primitive(node) | {"material": material}]})
        return self.meshes[key]

    def _primitive(self, node):
        mesh = morphed = node.mesh.with_normals()
        if node.morph:
            morphed = (node.mesh.warp(node.morph) if callable(node.morph) else node.morph).with_normals()
        pairs, indices = _index_corners(mesh, morphed)

        def column(value, code="f", bounded=False):
            return self._accessor([value(*pair) for pair in pairs], code, VERTEX_BUFFER, bounded)

        primitive = {
            "indices": self._accessor([(index,) for index in indices], "I", INDEX_BUFFER),
            "attributes": {
                "POSITION": column(lambda c, _: _point(c.position), bounded=True),
                "NORMAL": column(lambda c, _: _point(c.normal)),
                "TEXCOORD_0": column(lambda c, _: c.uv),
                "COLOR_0": column(lambda c, _: _linear(c.color), "H"),
                "_SURFACE": column(lambda c, _: _bytes(c.sway, c.gloss, c.glow, c.metal), "B"),
            },
        }
        if node.morph:
            primitive["targets"] = [{
                "POSITION": column(lambda c, m: _point(m.position - c.position), bounded=True),
                "NORMAL": column(lambda c, m: _point(m.normal - c.normal)),
            }]
        return primitive

    def _material(self, node):
        """Switches on the keywords for what the mesh uses, so that no shader pays for more."""
        corners = [corner for face in node.mesh.faces for corner in face.corners]
        uses = {"SWAY": any(c.sway for c in corners), "GLOSS": any(c.gloss or c.metal for c in corners),
                "TRANSPARENT": any(c.color.a < 1 for c in corners), "MORPH": node.morph,
                "TEXTURED": "_MainTex" in node.material.properties}
        keywords = node.material.keywords | {keyword for keyword, used in uses.items() if used}
        entry = {
            "pbrMetallicRoughness": {"metallicFactor": 0},
            "doubleSided": "TWO_SIDED" in keywords,
            "alphaMode": "BLEND" if "TRANSPARENT" in keywords else "OPAQUE",
            "extras": {"shader": f"Shader/{node.material.shader}", "keywords": sorted(keywords),
                       "properties": {name: _property(value) for name, value in node.material.properties.items()}},
        }
        known = self.json.get("materials", [])
        return known.index(entry) if entry in known else self._add("materials", entry)
