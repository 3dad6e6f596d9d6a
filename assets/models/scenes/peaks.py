"""The peaks: a groomed piste among snowy firs, with chalets, a snowman and a cable car under a great horn of rock."""

import math

import _land as land
import _plants as plants
import _props as props
import _sky as sky
from _site import (DISTANT, FIELD_END, FIELD_HALF_WIDTH, Site, behind_fence, fence_line, hill, horizon,
                   keeps_views_open, off_path, wildness)
from modelling import (UP, Node, Vec, box, cone, cylinder, fractal, gradient, join, lathe, lerp, noise, polygon,
                       save, smoothstep, sphere, sweep, torus)

SNOW, RED, BLUE, COAL = "#F6FAFF", "#F0483C", "#2F9BF0", "#2B3048"
CHALETS = [(-10.5, 56, -18, 1.1), (-19, 84, 10, 1.1), (7, 112, 20, 1.1), (-6, 128, -10, 1)]
CABLE = Vec(-42, 13, 92), Vec(42, 36, 92)


def height(x, z):
    drifts = 1.5 + 2.4 * fractal(x / 26, z / 30, seed=12, octaves=2)
    slopes = 17 * hill(x, z, (52, 105), 32) + smoothstep(100, 280, math.hypot(x, z)) * (24 + 12 * noise(x / 50, seed=5))
    return wildness(x, z) * (drifts + slopes)


site = Site(height, ("#FFFFFF", "#E8F0FF"))


def ground_color(p):
    drift = 0.4 + 0.7 * fractal(p.x / 3, p.z / 4, seed=3, octaves=2) + 0.4 * smoothstep(2, 18, p.z)
    return gradient(("#B4CCF0", "#D4E2F8", "#ECF0FA"), drift)


def snowy_fir(seed, tiers=5, points=7):
    """Each tier carries a smaller one of snow."""
    fir = plants.conifer(seed, "#1A5A58", "#2F8570", tiers, points)
    snow = plants.conifer(seed, SNOW, "#DCE9FC", tiers, points).keep(lambda center, _: center.y > 1)
    return fir + snow.scale(0.88, 1, 0.88).move(y=0.3)


def trees():
    def wooded(x, z):
        hides = any(z < spot[1] + 8 and abs(x / z - spot[0] / spot[1]) < 4.5 / spot[1] for spot in CHALETS)
        return not hides and noise(x / 18, z / 26, seed=6) + abs(x) / 50 > 0.05

    return Node("Trees", children=[
        site.grove("Firs", snowy_fir(2), 44, land.in_view(22, 70, lambda x, z: keeps_views_open(x, z) and wooded(x, z),
                                                         62), (1, 1.9), 3.8, 1),
        site.put("GateFirs", snowy_fir(4), (12.2, 43, 0, 1.7), (9.6, 47, 50, 1.1), (-13, 40, 90, 1.5)),
        site.grove("HillFirs", snowy_fir(3, 3, 3), 230, land.in_view(72, 260, wooded), (0.9, 1.6), 3.6, 2, near=False),
    ])


def chalet():
    logs = join(box(6.3, 0.09, 0.1).move(0, y * 0.45, 0) for y in range(1, 7)).paint("#6A4028")
    balcony = box(4.6, 0.14, 0.9).move(0, 2.9, -0.45) + box(4.6, 0.5, 0.08).move(0, 3.35, -0.9)
    windows = join(props.lit_window(0.9, 0.9).move(x, y, -0.06) for x, y in ((-1.9, 1.5), (1.9, 1.5), (0, 4.1)))
    door = polygon(props.arch(1.1, 2.1)).move(z=-0.08).paint(RED)
    chimney = box(0.8, 2, 0.8).move(1.5, 5.4, 2).paint("#8E94A8") + box(1, 0.3, 1, 0.06).move(1.5, 6.5, 2).paint(SNOW)
    icicles = join(cone(0.09, 0.5 + 0.25 * noise(x), 3).rotate(x=180).move(x * 0.55, 5.4 - abs(x) * 0.385, -0.85)
                   for x in range(-6, 7)).paint("#CDEBFF")
    shell = props.house(6, 3.2, 6, "#A8683C", SNOW, 0.7, 0.9, 0.55)
    return shell + logs + balcony.paint("#D9A060") + windows + door + chimney + icicles


def snowman():
    body = join(sphere(r, 12).move(y=y) for r, y in ((0.62, 0.48), (0.46, 1.3), (0.33, 1.95))).paint(SNOW)
    hat = lathe([(0.42, 2.2), (0.42, 2.25), (0.24, 2.25), (0.27, 2.65), (0, 2.65)], 10)
    coals = join(sphere(0.045, 5).move(*at) for at in ((0.12, 2.05, -0.29), (-0.12, 2.05, -0.29), (0, 1.4, -0.45),
                                                       (0, 1.17, -0.44)))
    scarf = torus(0.3, 0.09, 10, 5).move(y=1.69) + box(0.16, 0.5, 0.06).rotate(x=14).move(0.2, 1.45, -0.42)
    arms = sweep([(0.4, 1.4, 0), (0.85, 1.6, 0), (1.05, 1.95, 0)], 4, 0.03).mirrored().paint(plants.BARK)
    nose = cone(0.06, 0.34, 6).rotate(x=-90).move(0, 1.95, -0.3).paint("#FF8A1F")
    return body + (hat + coals).paint(COAL) + scarf.paint(RED) + arms + nose


def piste():
    def dry_stalks(rng):
        return plants.tuft(rng, ("#8A7A6A", "#C4A878", "#F0E0B8"), rng.uniform(0.08, 0.17), 4)

    prints = join(sphere(0.035, 6, 2).scale(1, 0.05, 1.5).move(
        0.75 - 0.1 * i + 0.05 * (i % 2) + 0.3 * math.sin(i / 4), 0.004, 3 + 0.26 * i) for i in range(44))
    drift = sphere(1, 10, 6).keep(lambda center, _: center.y > 0).roughen(0.14, 1.2).scale(1.4, 0.4, 0.9)
    ice = join(lathe([(0.2, 0), (0.26, 1), (0, 1.4)], 5).flat().place((x, 0, 0), (0, x * 99, -x * 60), size)
               for x, size in ((0, 1), (0.3, 0.65), (-0.3, 0.75))).paint_along("y", "#4AA8F0", "#D8F6FF")
    masts = [(side * FIELD_HALF_WIDTH, z) for side in (-1, 1) for z in (20, 30, 39.6)] + [(-3.8, 39.6), (3.8, 39.6)]
    flags = [props.streamer((RED, BLUE)[i % 2]).move(x + 0.04, 3.95, z) for i, (x, z) in enumerate(masts)]
    flags += [props.bunting((side * 3.8, 3, 39.6), (side * FIELD_HALF_WIDTH, 3, 39.6),
                            (RED, "#FFC531", BLUE, "#58C46A"))
              for side in (-1, 1)]
    capped = props.fence(color="#8A5A3A") + box(2.5, 0.08, 0.1).move(1.25, 0.9, 0).paint(SNOW)
    return Node("Piste", children=[
        Node("Tracks", prints.paint("#A4BCE8").normals(UP), shadow=False),
        site.low("Stalks", plants.patch(dry_stalks, 3, 0.2, 1), 60, land.in_view(3, 26, off_path, 40, 1.6), (0.8, 1.3),
                 1),
        site.grove("Drifts", drift.paint("#E8F0FC"), 28, land.in_view(15, 46, behind_fence), (1, 2), 2.4, 2),
        site.put("Boulders", land.rock(1, "#7C86A4", SNOW), (-1.7, 6.4, 0, 0.36), (-1.42, 6.2, 80, 0.16),
                 (2.8, 10, 200, 0.5), (-9.6, 33, 0, 1.6), (10, 24, 50, 1.4), (-4, 7, 0, 0.5), (4.3, 6.6, 0, 0.45)),
        site.put("Ice", ice.surface(gloss=1, glow=0.4), (-6.6, 38.4, 0, 1.1), (10, 33, 40, 1), (1.25, 4.8, 0, 0.14),
                 (-3.3, 11.6, 20, 0.3)),
        site.put("Snowman", snowman(), (7, 38, 12, 1.15)),
        site.put("Fence", capped, *fence_line(gate=3)),
        site.put("Masts", props.pole(4, RED), *((x, z, 0, 1) for x, z in masts)),
        Node("Flags", join(flags), material=props.CLOTH, shadow=False),
    ])


def cable_car():
    cabin = box(3, 2.4, 2, 0.3).paint(RED) + box(2.5, 0.9, 2.06).move(y=0.35).paint("#CDEBFF")
    cabin += box(3.1, 0.3, 2.1, 0.1).move(y=1.3).paint(SNOW)
    hanger = cylinder(0.09, 2, 4).move(y=1.2) + box(1.4, 0.3, 0.3).rotate(z=15).move(y=3.2)
    mullions = box(0.12, 1, 2.1).move(0.45, 0.35, 0).mirrored().paint(RED)
    pylons = join(props.beam(top + (lean, -30, 0), top, 0.45)
                  for top in (lerp(*CABLE, t) for t in (0.1, 0.9)) for lean in (-3, 3))
    return Node("Cable", (sweep([lerp(*CABLE, t) for t in (-0.6, 1.8)], 3, 0.08) + pylons).paint(COAL),
                material=DISTANT, shadow=False, children=[
        Node("Gondola", (cabin + mullions + hanger.paint(COAL)).move(y=-3.2), at=lerp(*CABLE, 0.5), material=DISTANT,
             shadow=False)])


def mountains():
    kinds = [land.mountain(seed, "#7C98C8", "#6672B0", snow_line=0.36) for seed in (5, 2, 7)]
    peaks = [(-3, 600, 245), (9.5, 560, 175), (-15, 520, 165), (19, 640, 215)]
    peaks += horizon(4, range(29, 340, 12), (520, 660), (140, 220))
    return land.mountain_range("Peaks", peaks, [kind.scale(0.72, 1, 0.72) for kind in kinds])


save("Peaks", land.ground(height, ground_color, (0.75, 0.012, FIELD_HALF_WIDTH, FIELD_END), grain=0.07), trees(),
     piste(),
     site.put("Chalets", chalet(), *CHALETS, near=False), cable_car(), *mountains(),
     sky.cloud_cover([(-12, 21, 10), (7, 17, 8)], gap=24))
