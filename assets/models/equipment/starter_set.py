"""What a new archer owns: a bow cut from a young tree, a reed arrow and a pin sight."""

import _arrow
import _bow
import _sight
from modelling import extrude, spline

CORD, BRASS, STEEL = "#F3E3B8", "#E8B84A", "#DCE6F2"


def sapling():
    limb = _bow.limb().paint_along("y", "#C9772F", "#EFA94A", "#F6C667").surface(gloss=0.55)
    path = _bow.limb_path()
    cords = _bow.binding(path[4], (0.031, 0.018), 4) + _bow.binding(path[16], (0.016, 0.013), 3)
    leaf = extrude(spline([(0, 0), (0.024, 0.03), (0, 0.085), (-0.02, 0.035)], 3, closed=True), 0.004)
    leaf = leaf.paint_along("y", "#3FAE2A", "#A6EE5E").surface(glow=0.25)
    sprig = (leaf.rotate(z=-50) + leaf.scale(0.7).rotate(y=30, z=-105)).move(0.024, 0.31, -0.015)
    upper = limb + cords.paint("#3FAE2A") + (_bow.limb_bolt() + _bow.tip()).paint(BRASS).surface(metal=0.7, gloss=0.8)
    riser = _bow.riser().paint_along("y", "#8A4A22", "#B5682E", "#8A4A22").surface(gloss=0.5)
    grip = _bow.binding((0, -0.03, 0.003), (0.021, 0.028), 15).paint(CORD)
    _bow.save_bow("BowSapling", upper, riser + grip + sprig)


def reed():
    cane = _arrow.shaft().paint("#E9C878") + _arrow.band(0.36, 0.008).paint("#B98A3C") + _arrow.band(0.54, 0.008).paint("#B98A3C")
    crest = _arrow.band(0.19, 0.03).paint("#E5392F") + _arrow.band(0.228, 0.01).paint("#FFFFFF")
    point = _arrow.head().paint(STEEL).surface(metal=0.7, gloss=0.9) + _arrow.band(0.675, 0.035).paint("#6B4226")
    _arrow.save_arrow("ArrowReed", cane + crest + point + _arrow.nock().paint("#FFD84D") + _arrow.vanes("#FFFFFF", "#3FD23A"))


def pin():
    hoop = _sight.hoop().paint("#2B3550").surface(gloss=0.7)
    lining = _sight.hoop(_sight.RADIUS - 0.006, 0.0022).move(z=-0.003).paint(BRASS).surface(glow=0.5)
    marks = _sight.spoke(0.058, width=0.002).around(4, "z").paint("#FFFFFF").surface(glow=0.8)
    _sight.save_sight("SightPin", hoop + lining + marks + _sight.spoke(0.005).paint("#2B3550") + _sight.bead() + _sight.bracket())


sapling()
reed()
pin()
