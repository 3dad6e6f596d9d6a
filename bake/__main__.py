"""Turns assets/ into build/assets/Resources/. The build runs it; so does `python3 bake`. See docs/assets.md."""

import sys

from bakery.command import main

sys.exit(main())
