"""Meadow: a brook between fields, a mill and the tents of the village shoot."""

# reads: templates/Prefabs/UI/pkUIMapStageMeadow.xml
from _chapter import Land
from _scenery import *

land = Land("Meadow", Gradient("#A5DB72", "#6CC04A"), patch="#C4EA8A", tuft="#4E9E3A")
land.river([(-40, 1130), (200, 1075), (420, 880), (560, 700), (640, 480), (800, 250), (760, -40)], BLUE)
land.road(Tone("#FBE9B9", "#EBCB8B", "#B98F52"))
land.landmarks(windmill().at(scale=1.05), house(), tent(), house(BLUE), tent(BLUE), butt(), butt(), butt())
land.scatter(170, 30, oak(), oak(), pine())
land.scatter(50, 18, bush(), bush(), rock())
land.specks(150, WHITE, GOLD.light, "#FFB0C8")
land.save()
