"""Reads the binary models that the bake writes."""

import json
import struct


def open_glb(data):
    """A model's document, and a function that reads one of its accessors as tuples of a struct layout."""
    length, = struct.unpack_from("<I", data, 12)
    document, binary = json.loads(data[20:20 + length]), data[28 + length:]

    def read(index, layout):
        accessor = document["accessors"][index]
        view = document["bufferViews"][accessor["bufferView"]]
        return list(struct.iter_unpack(layout, binary[view["byteOffset"]:][:view["byteLength"]]))[:accessor["count"]]

    return document, read
