"""Canyon: red mesas and cacti along a thin river."""

# reads: templates/Prefabs/UI/pkUIMapStageCanyon.xml
from _chapter import Land
from _scenery import *

land = Land("Canyon", Gradient("#F7CF8A", "#EBA865"), patch="#FCE3AE", tuft="#C98B4A")
land.river([(-40, 620), (220, 700), (480, 820), (760, 900), (1080, 860)], Tone("#8FE6DC", "#3DB8C0", "#2A8A9C"), 44)
land.road(Tone("#E39A62", "#C97A48", "#96502E"))
land.landmarks(tent(CLAY), house(WOOD, CLAY), butt(), butt())
land.scatter(48, 58, mesa())
land.scatter(60, 26, cactus())
land.scatter(70, 18, rock(CLAY), rock(CLAY), bush(Tone("#C9C46A", "#A3A049", "#7C7A35")))
land.specks(120, CLAY.base, CREAM.light)
land.save()
