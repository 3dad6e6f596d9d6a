import os

from workshop import Workshop

MODEL = "import sys, pathlib\nfrom _names import NAME\npathlib.Path(sys.argv[1], NAME + '.glb').write_text('glTF')\n"


class OvenTest(Workshop):
    def test_redoes_only_what_changed_or_was_lost_and_removes_what_has_no_source(self):
        self.source("templates/Prefabs/A.xml", "<Node/>")
        self.source("shaders/Sky.glsl", "void main() {}")
        self.source("tables/bow.tsv", "id\tname\n1\tAsh\n")
        self.bake()
        self.assertEqual(self.outputs(), ["Form/bow.txt", "Prefabs/A.xml", "Shader/Sky.glsl"])
        self.assertEqual(self.bake(), [])

        self.source("tables/bow.tsv", "id\tname\n1\tYew\n")
        (self.project.resources / "Prefabs/A.xml").unlink()
        (self.project.assets / "shaders/Sky.glsl").unlink()
        self.assertEqual(self.bake(), ["tables/bow.tsv", "templates/Prefabs/A.xml"])
        self.assertEqual(self.outputs(), ["Form/bow.txt", "Prefabs/A.xml"])

        os.utime(self.project.resources / "Form/bow.txt", ns=(0, 0))
        self.assertEqual(self.bake(), ["tables/bow.tsv"])
        self.assertEqual(self.baked("Form/bow.txt"), "id\tname\r\n1\tYew\r\n")

    def test_a_broken_source_fails_until_mended_and_holds_up_no_other(self):
        self.source("templates/A.xml", "<Node/>")
        self.bake()
        self.source("templates/A.xml", "<Node>\n</Nod>")
        self.source("templates/B.xml", "<Node/>")
        for _ in range(2):
            self.assertIn("A.xml:2: error: mismatched tag", self.try_bake().errors[0])
        self.assertEqual(self.outputs(), ["A.xml", "B.xml"])
        self.assertEqual(self.baked("A.xml"), "<Node/>")

    def test_a_script_follows_the_modules_that_it_imports(self):
        self.source("models/bows/ash.py", MODEL)
        self.source("models/bows/_names.py", "from _wood import NAME")
        self.source("models/_wood.py", "NAME = 'ash'")
        self.bake()
        self.source("models/_unrelated.py", "")
        self.assertEqual(self.bake(), [])
        self.source("models/_wood.py", "NAME = 'elm'")
        self.bake()
        self.assertEqual(self.outputs(), ["Models/elm.glb"])

    def test_two_sources_may_not_make_one_file(self):
        self.source("models/_names.py", "NAME = 'ash'")
        self.source("models/a.py", MODEL)
        self.assert_refused("models/b.py", MODEL, 1, "models/a.py also makes Models/ash.glb")
        self.assertEqual(self.bake(), ["models/a.py"])

    def test_another_checkout_takes_slow_results_from_the_cache(self):
        runs = self.root / "runs"
        for checkout in "first", "second":
            self.project = self.project._replace(assets=self.root / checkout, output=self.root / checkout / "out")
            self.source("models/_names.py", f"NAME = 'ash'\nopen({str(runs)!r}, 'a').write('x')")
            self.source("models/a.py", MODEL)
            self.bake()
            self.assertEqual(self.outputs(), ["Models/ash.glb"])
        self.assertEqual(runs.read_text(), "x")
