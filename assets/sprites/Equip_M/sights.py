"""The sights as the archer sees them, with sky in their hoops and without the arm that joins them to the bow."""

from _likeness import fattened, save_likeness
from _sight import RADIUS
from _sights import SIGHTS
from modelling import circle, polygon

sky = polygon(circle(RADIUS, 24)).paint("#BFE6FF").surface(glow=1).move(z=0.006)
for sight in SIGHTS:
    save_likeness(f"sight_{sight.__name__}", fattened(sight()[0], 0.0008).rotate(y=-12), backdrop=sky)
