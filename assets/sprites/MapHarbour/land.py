"""Harbour: islands in a warm sea, joined by piers."""

# reads: templates/Prefabs/UI/pkUIMapStageHarbour.xml
from _chapter import Land
from _scenery import *

land = Land("Harbour", Gradient("#4FD0E0", "#2388E8"), patch="#8FEAF0", tuft="#C9F6FF")
land.islands([(740, 1150, 190), (270, 1060, 190), (720, 860, 175), (300, 640, 190), (740, 470, 185), (340, 330, 170),
              (60, 120, 190), (1000, 130, 170), (40, 1420, 200), (1030, 1400, 150), (1070, 760, 110), (-30, 820, 100)])
land.road(Tone("#FBE9B9", "#EBCB8B", "#B98F52"))
land.landmarks(lighthouse(), house(), house(BLUE), house(GOLD), house(), butt(), butt())
land.scatter(80, 26, palm(), palm(), oak())
land.scatter(30, 16, rock(), bush())
land.scatter(15, 46, boat(), boat(GOLD), boat(VIOLET), afloat=True)
land.save()
