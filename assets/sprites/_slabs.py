"""The kit's button, for the atlases that hold one under a name of their own."""

from drawing import save, slab


def save_slab(name, tone):
    save(name, 160, 96, slab(160, 96, tone), border=(32, 30, 32, 34))
