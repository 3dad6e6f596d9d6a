"""XML whose elements remember their line."""

from xml.parsers import expat

from .job import BakeError


class Element:
    def __init__(self, path, line, tag, attributes):
        self.path, self.line, self.tag, self.attributes = path, line, tag, attributes
        self.children = []

    def error(self, message):
        return BakeError(self.path, self.line, f"<{self.tag}>: {message}")

    def get(self, name, convert=str, default=None):
        """The converted value of an attribute, which is required unless it has a default."""
        text = self.attributes.get(name, default)
        if text is None:
            raise self.error(f"the attribute {name} is missing")
        try:
            return convert(text)
        except ValueError as error:
            raise self.error(f'{name}="{text}": {error}') from None

    def allow(self, attributes, children=()):
        for name in self.attributes:
            if name not in attributes:
                raise self.error(f"unknown attribute {name}; known are {', '.join(attributes)}")
        for child in self.children:
            if child.tag not in children:
                raise child.error(f"does not belong in <{self.tag}>")


def numbers(count, convert=float):
    """A converter for an attribute that holds `count` numbers."""

    def parse(text):
        values = [convert(word) for word in text.split()]
        if len(values) != count:
            raise ValueError(f"expected {count} numbers")
        return values

    return parse


def parse(path):
    """Returns the root element of a file."""
    parser = expat.ParserCreate()
    open_elements = [Element(path, 0, "", {})]

    def start(tag, attributes):
        element = Element(path, parser.CurrentLineNumber, tag, attributes)
        open_elements[-1].children.append(element)
        open_elements.append(element)

    parser.StartElementHandler = start
    parser.EndElementHandler = lambda _: open_elements.pop()
    try:
        parser.Parse(path.read_bytes(), True)
    except expat.ExpatError as error:
        raise BakeError(path, error.lineno, expat.ErrorString(error.code)) from None
    return open_elements[0].children[0]
