"""Graveyard: a moonlit spiral between headstones and pumpkins."""

# reads: templates/Prefabs/UI/pkUIMapStageGraveyard.xml
from _chapter import Land
from _scenery import *

land = Land("Graveyard", Gradient("#4A4A8C", "#2F4F6E"), patch="#6D6BB5", tuft="#273A5C")
land.river([(-40, 260), (200, 250), (520, 190), (840, 270), (960, 620), (940, 1000), (1080, 1250)], Tone("#9CF2C0", "#43B58E", "#256F66"), 46)
land.road(Tone("#A9A6CF", "#8683B5", "#45436F"))
land.landmarks(chapel(), house(NAVY, SLATE), butt())
land.scatter(95, 32, dead_tree(), pine(Tone("#3F7F8C", "#2A5F73", "#1B3F55")))
land.scatter(120, 20, tombstone(), tombstone(SLATE), tombstone(), pumpkin())
land.specks(110, "#D9FF8A", VIOLET.light)
land.save()
