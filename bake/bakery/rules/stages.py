"""Readable stage sources become the encrypted files of StageData/."""

import math
import re
import tomllib
from functools import partial

from .. import markup
from ..job import BakeError, Job, read_text, run, write


def _enumeration(names, **others):
    """A converter from the name of a member to its number."""
    members = {name: number for number, name in enumerate(names.split())} | others

    def parse(text):
        if text not in members:
            raise ValueError(f"expected one of {', '.join(members)}")
        return members[text]

    return parse


MODE = _enumeration(
    "Test PvpRound PvpLimit PvpFind PveNormal PveLimit PveHostage PveZombie TutorialStage " "AdventrueTutorial",
    HomePage=100,
)
TARGET_TYPE = _enumeration("Non Normal ForbiddenPierce ForbiddenNumber Zombie Animal Terrorist Hostage")
DEATH_TYPE = _enumeration("Non Hide Down Broken Effect")
MOVE_TYPE = _enumeration("Static Move")
CIRCLE_TYPE = _enumeration("once Loop")
MOVE_KIND = _enumeration("JingZhi PingYi TiaoYue BuGuiZeYiDong_JinYong Pingyi_JianSu")
TURN_KIND = _enumeration("JingZhi ZhouXuanZhuan Pendulum")
SCALE_KIND = _enumeration("JingZhi SuoFang")
BOOLEAN = _enumeration("false true")

CHANNELS = ["Move", "Turn", "Scale"]


def jobs(project):
    sources = project.sources("stages", "*.xml")
    key = _stage_key(project.assets / "settings.toml") if sources else None
    for source in sources:
        yield Job(source, partial(_make, source, key), [source], options=key)


def _stage_key(settings):
    try:
        key = tomllib.loads(read_text(settings)).get("stage-key")
    except (OSError, tomllib.TOMLDecodeError) as error:
        raise BakeError(settings, 1, error) from None
    if not isinstance(key, str) or not re.fullmatch("[0-9]{32}", key):
        raise BakeError(settings, 1, "stage-key must be a text of 32 digits")
    return key


def _make(source, key, output):
    command = ["openssl", "enc", "-aes-256-ecb", "-base64", "-A", "-K", key.encode().hex()]
    cipher = run(command, source, input=plain_text(source).encode()).stdout
    write(output / "StageData" / f"{source.stem}.txt", cipher.strip() + b"\n")


def plain_text(source):
    """A stage as the game reads it after decryption."""
    stage = markup.parse(source)
    if stage.tag != "Stage" or not _is_name(source.stem):
        raise stage.error("expected a <Stage> in a file named after its id")
    stage.allow(["mode", "map", "condition", "stars", "wind"], ["Target"])
    stars = stage.get("stars", markup.numbers(3, int), "0 0 0")
    items = {
        "StageID": source.stem,
        "StageType": stage.get("mode", MODE),
        "StageMapType": stage.get("map", _name),
        "Condition": stage.get("condition", int, "0"),
        **{f"NeedScore{number}": score for number, score in enumerate(stars, 1)},
        "WindForce": stage.get("wind", int, "0"),
        "TargetData": "".join(_target_records(stage)),
        "Other": "",
    }
    return "".join(f"[{key}:{value}]," for key, value in items.items())


def _walk(father):
    for target in father.children:
        if target.tag == "Target":
            yield target, father
            yield from _walk(target)


def _target_records(stage):
    targets = list(_walk(stage))
    ids = {target: target.get("id", int, str(place)) for place, (target, _) in enumerate(targets, 1)}
    for target, father in targets:
        if father is stage:
            yield _target_record(target, ids[target], target.get("father", int, "0"))
            continue
        if "father" in target.attributes:
            raise target.error("a nested target already has a father")
        if ids[father] <= 0 or list(ids.values()).count(ids[father]) > 1:
            raise father.error(f"a father needs an id of its own above 0, not {ids[father]}")
        yield _target_record(target, ids[target], ids[father])


def _target_record(target, target_id, father_id):
    target.allow(
        ["prefab", "pos", "rot", "scale", "id", "hp", "pierce", "type", "death", "father", "move", "circle"],
        ["Target", "Step", *CHANNELS],
    )
    steps = [_step_record(child) for child in target.children if child.tag != "Target"]
    fields = {
        "PrefabName": target.get("prefab", _name),
        **_axes("Pos", target.get("pos", _vector, "0 0 0")),
        **_axes("Rot", target.get("rot", _vector, "0 0 0")),
        **_axes("Sca", target.get("scale", _scale, "1")),
        "TargerID": target_id,
        "TargetScore": target.get("hp", int, "1"),
        "IsPierce": bool(target.get("pierce", BOOLEAN, "false")),
        "TargetType": target.get("type", TARGET_TYPE, "Normal"),
        "DeathType": target.get("death", DEATH_TYPE, "Non"),
        "FatherAndSonID": father_id,
        "MoveType": target.get("move", MOVE_TYPE, "Move" if steps else "Static"),
        "MoveData": "".join(steps),
        "MoveCircle": target.get("circle", CIRCLE_TYPE, "Loop") if steps or "circle" in target.attributes else "",
    }
    return "(" + "".join(f"{key}={value};" for key, value in fields.items()) + ") "


def _step_record(step):
    move, turn, scale = _channels(step)
    move.allow(["kind", "time", "by", "height", "hops"])
    turn.allow(["kind", "time", "by"])
    scale.allow(["kind", "time", "to"])
    fields = {
        "Animation_Pos_Type": move.get("kind", MOVE_KIND, "PingYi"),
        "AP_Time": move.get("time", _decimal, "0"),
        **_axes("AP_Pos", move.get("by", _vector, "0 0 0")),
        "AP_Jump_Height": move.get("height", _decimal, "0"),
        "AP_Jump_Number": move.get("hops", int, "0"),
        "Animation_Rot_Type": turn.get("kind", TURN_KIND, "ZhouXuanZhuan"),
        "AR_Time": turn.get("time", _decimal, "0"),
        **_axes("AR_Rot", turn.get("by", _vector, "0 0 0")),
        "Animation_Sca_Type": scale.get("kind", SCALE_KIND, "SuoFang"),
        "AS_Time": scale.get("time", _decimal, "0"),
        **_axes("AS_Sca", scale.get("to", _scale, "0")),
    }
    return "<" + "".join(f"{key}'{value}/" for key, value in fields.items()) + ">|"


def _channels(step):
    """The three channels of a step, those left out being at rest. A lone channel is a step by itself."""
    if step.tag == "Step":
        step.allow([], CHANNELS)
    given = {}
    for channel in step.children if step.tag == "Step" else [step]:
        if given.setdefault(channel.tag, channel) is not channel:
            raise channel.error("a step has only one of these")
    return [given.get(tag) or markup.Element(step.path, step.line, tag, {"kind": "JingZhi"}) for tag in CHANNELS]


def _axes(prefix, vector):
    return {prefix + axis: value for axis, value in zip("XYZ", vector)}


def _decimal(text):
    value = float(text)
    if not math.isfinite(value):
        raise ValueError("expected a finite number")
    return f"{value + 0.0:.7G}"  # Adding zero turns -0 into 0.


_vector = markup.numbers(3, _decimal)


def _scale(text):
    return _vector(text) if len(text.split()) > 1 else [_decimal(text)] * 3


def _is_name(text):
    return re.fullmatch(r"[^\s,:\[\];=()/\\]+", text) and ".." not in text


def _name(text):
    if not _is_name(text):
        raise ValueError("a name holds no space, no path and none of ,:[];=()")
    return text
