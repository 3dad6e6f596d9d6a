"""Peaks: hairpin bends up through the snow."""

# reads: templates/Prefabs/UI/pkUIMapStagePeaks.xml
from _chapter import Land
from _scenery import *

land = Land("Peaks", Gradient("#F4F9FF", "#CFE1F7"), patch=WHITE, tuft="#A9C2EA")
land.river([(1080, 560), (880, 640), (700, 850), (420, 960), (180, 1060), (-40, 1040)], ICE, 52)
land.road(Tone("#C3D3EE", "#9FB6DE", "#6F8BBE"))
land.landmarks(house(SNOW, WOOD), tent(), house(RED, WOOD), butt(), butt())
land.scatter(46, 62, mountain())
land.scatter(150, 26, pine(snowy=True))
land.scatter(45, 18, rock(), rock(ICE), bush(SNOW))
land.specks(120, WHITE, ICE.light)
land.save()
