"""Forest: an autumn wood around a hunter's lodge."""

# reads: templates/Prefabs/UI/pkUIMapStageForest.xml
from _chapter import Land
from _scenery import *

land = Land("Forest", Gradient("#B9BE58", "#7FA043"), patch="#E0C460", tuft="#66802F")
land.river([(1080, 1050), (820, 1040), (600, 840), (470, 640), (260, 440), (-40, 400)], Tone("#7FDCD8", "#35A9B8", "#1F7890"))
land.road(Tone("#E9C590", "#CFA068", "#8F6238"))
land.landmarks(house(FIR, WOOD), tent(FIR), butt(), butt())
land.scatter(260, 27, oak(AMBER), oak(MAPLE), oak(GOLD), pine(), pine())
land.scatter(60, 17, mushroom(), bush(AMBER), rock())
land.specks(190, AMBER.base, MAPLE.base, GOLD.light)
land.save()
