"""The signs of the score pop-up. The digits are white, to be tinted by the score."""

from drawing import *

HEIGHT = 160


def sign(text, paint, size=170):
    face = lettering(text, 0, size * 0.35, size, paint)
    return sticker(face, width=8, drop=8)


SHADED = Gradient((0.3, WHITE, 1), (0.85, "#C9CFDD", 1))

# A score of a hundred or more shows its tens as one sign.
for number in range(20):
    narrow = str(number).count("1")
    save_centred(f"f{number}", 106 * len(str(number)) - 34 * narrow + 18, HEIGHT, sign(str(number), SHADED))
save_centred("f-", 84, HEIGHT, sticker(box(-28, -12, 56, 28, 6, SHADED), width=8, drop=8))
