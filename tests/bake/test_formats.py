import json
import subprocess

from workshop import Workshop

KEY = "01234567890123456789012345678901"


class LanguageTest(Workshop):
    def test_languages_become_columns_and_gaps_stay_empty(self):
        self.source("text/english.txt", '# Buttons\nOK = OK\n\nSUM = 1 = 1\\n#1\nLEVEL = "Level "\nOK = OK\n')
        self.source("text/chinese.txt", "OK = 好\n")
        self.bake()
        rows = [line.split("\t") for line in self.baked("Form/Language.txt").split("\r\n")[:-1]]
        self.assertEqual({len(row) for row in rows}, {17})
        self.assertEqual(
            [row[:4] + row[-1:] for row in rows],
            [
                ["index", "key", "english", "french", "chinese"],
                ["1", "OK", "OK", "", "好"],
                ["2", "SUM", "1 = 1\\n#1", "", ""],
                ["3", "LEVEL", "Level ", "", ""],
            ],
        )

    def test_faults_name_their_line(self):
        self.assert_refused("text/english.txt", "A = a\nb = b", 2, "upper case")
        self.assert_refused("text/english.txt", "A = a\n\nA = b", 3, "another text in line 1")
        self.assert_refused("text/english.txt", "A = a\tb", 1, "tab")
        self.assert_refused("text/german.txt", "# Alt\nA = a", 2, "english.txt has no key A")


class StageTest(Workshop):
    def setUp(self):
        super().setUp()
        self.source("settings.toml", f'stage-key = "{KEY}"')

    def test_a_stage_decrypts_to_the_text_that_the_game_reads(self):
        self.source(
            "stages/7.xml",
            """
            <Stage mode="PveLimit" map="pkMeadow" condition="30" stars="10 20 30" wind="2">
              <Target prefab="cart" pos="0.00001 -0 12345678" id="5" type="Non">
                <Step><Move kind="TiaoYue" time="2" by="3 0 0" height="0.5" hops="4"/><Scale time="1" to="2"/></Step>
                <Target prefab="apple" rot="0 359.99991 0" scale="1 2 3" hp="2" pierce="true" death="Broken"/>
              </Target>
            </Stage>""",
        )
        self.bake()
        command = ["openssl", "enc", "-d", "-aes-256-ecb", "-base64", "-A", "-K", KEY.encode().hex()]
        self.assertEqual(
            subprocess.check_output(command, input=self.baked("StageData/7.txt"), text=True),
            "[StageID:7],[StageType:5],[StageMapType:pkMeadow],[Condition:30],[NeedScore1:10],[NeedScore2:20],"
            "[NeedScore3:30],[WindForce:2],[TargetData:"
            "(PrefabName=cart;PosX=1E-05;PosY=0;PosZ=1.234568E+07;RotX=0;RotY=0;RotZ=0;ScaX=1;ScaY=1;ScaZ=1;TargerID=5;"
            "TargetScore=1;IsPierce=False;TargetType=0;DeathType=0;FatherAndSonID=0;MoveType=1;MoveData="
            "<Animation_Pos_Type'2/AP_Time'2/AP_PosX'3/AP_PosY'0/AP_PosZ'0/AP_Jump_Height'0.5/AP_Jump_Number'4/"
            "Animation_Rot_Type'0/AR_Time'0/AR_RotX'0/AR_RotY'0/AR_RotZ'0/"
            "Animation_Sca_Type'1/AS_Time'1/AS_ScaX'2/AS_ScaY'2/AS_ScaZ'2/>|;MoveCircle=1;) "
            "(PrefabName=apple;PosX=0;PosY=0;PosZ=0;RotX=0;RotY=359.9999;RotZ=0;ScaX=1;ScaY=2;ScaZ=3;TargerID=2;"
            "TargetScore=2;IsPierce=True;TargetType=1;DeathType=3;FatherAndSonID=5;MoveType=0;MoveData=;MoveCircle=;) "
            "],[Other:],",
        )

    def test_faults_name_their_line(self):
        for targets, complaint in [
            ('<Target prefab="a" type="Dragon"/>', "expected one of Non, Normal"),
            ('<Target prefab="a" position="0 0 0"/>', "unknown attribute position"),
            ('<Target prefab="a" pos="1 2"/>', "expected 3 numbers"),
            ('<Target prefab="a;b"/>', "a name holds no"),
            ('<Target prefab="a" id="2"><Target prefab="b"/></Target>', "id of its own"),
            ('<Target prefab="a"><Step><Turn/><Turn/></Step></Target>', "only one"),
        ]:
            self.assert_refused("stages/1.xml", f'<Stage mode="Test" map="m">\n{targets}</Stage>', 2, complaint)


class AtlasTest(Workshop):
    @staticmethod
    def drawing(attributes):
        return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}><circle r="9" fill="red"/></svg>'

    def test_drawn_and_generated_sprites_spill_over_pages(self):
        large = self.drawing('width="1100" height="1100" data-scale="1"')
        self.source("sprites/Kit/slab.svg", self.drawing('width="40" height="20" data-slice="1 2 3 4"'))
        self.source(
            "sprites/Kit/walls.py",
            f"import sys\nfor n in 'ab': open(f'{{sys.argv[1]}}/{{n}}.svg', 'w').write({large!r})",
        )
        self.bake()
        atlas = json.loads(self.baked("SpriteAtlas/Kit.json"))
        slab = atlas["sprites"]["slab"]
        self.assertEqual((slab["size"], slab["rect"][2:], slab["border"]), ([40, 20], [60, 30], [1, 2, 3, 4]))
        self.assertEqual({atlas["sprites"][name]["page"] for name in "ab"}, {0, 1})
        self.assertEqual(self.outputs(), [f"SpriteAtlas/{name}" for name in ["Kit.json", *atlas["pages"]]])

    def test_faults_name_their_line(self):
        self.assert_refused("sprites/Kit/a.svg", "\n" + self.drawing('height="9"'), 2, "width is missing")
        self.assert_refused(
            "sprites/Kit/a.svg", self.drawing('width="9" height="9" data-slice="5 0 5 0"'), 1, "overlap"
        )
