"""Reads the resources of a 64-bit Windows executable (PE32+) and its
version information, as Windows lays them out: the resource directory of
type, name and language, and the VS_VERSIONINFO tree."""
import struct

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24


def _sections(image):
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    assert image[pe:pe + 4] == b"PE\0\0", "no PE signature"
    sections, optional_size = struct.unpack_from("<2xH12xH", image, pe + 4)
    optional = pe + 24
    assert struct.unpack_from("<H", image, optional)[0] == 0x20B, "not PE32+"
    resource_rva, resource_size = struct.unpack_from("<II", image, optional + 112 + 2 * 8)
    table = optional + optional_size
    found = []
    for k in range(sections):
        size, rva, raw_size, raw_at = struct.unpack_from("<8xIIII", image, table + 40 * k)
        found.append((rva, max(size, raw_size), raw_at))
    return resource_rva, resource_size, found


def _file_offset(sections, rva):
    for start, size, raw_at in sections:
        if start <= rva < start + size:
            return raw_at + rva - start
    raise ValueError("RVA %#x in no section" % rva)


def resources(image):
    """{(type, name, language): data}; names and types are numbers or strings."""
    resource_rva, resource_size, sections = _sections(image)
    if resource_size == 0:
        return {}
    base = _file_offset(sections, resource_rva)

    def entries(at):
        named, numbered = struct.unpack_from("<12xHH", image, base + at)
        for k in range(named + numbered):
            name, target = struct.unpack_from("<II", image, base + at + 16 + 8 * k)
            if name & 0x80000000:
                length = struct.unpack_from("<H", image, base + (name & 0x7FFFFFFF))[0]
                start = base + (name & 0x7FFFFFFF) + 2
                name = image[start:start + 2 * length].decode("utf-16-le")
            yield name, target

    found = {}
    for kind, names in entries(0):
        for name, languages in entries(names & 0x7FFFFFFF):
            for language, leaf in entries(languages & 0x7FFFFFFF):
                rva, size = struct.unpack_from("<II", image, base + leaf)
                at = _file_offset(sections, rva)
                found[(kind, name, language)] = image[at:at + size]
    return found


def _align(at):
    return (at + 3) & ~3


def _version_node(data, at):
    """(key, value, children) of one node of a VS_VERSIONINFO tree."""
    length, value_length, kind = struct.unpack_from("<HHH", data, at)
    end = at + length
    key_at = at + 6
    key_end = key_at
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[key_at:key_end].decode("utf-16-le")
    value_at = _align(key_end + 2)
    value_size = value_length * 2 if kind == 1 else value_length
    value = data[value_at:value_at + value_size]
    if kind == 1:
        value = value.decode("utf-16-le").rstrip("\0")
    children = []
    child = _align(value_at + value_size)
    while child < end:
        node = _version_node(data, child)
        children.append(node)
        child = _align(child + struct.unpack_from("<H", data, child)[0])
    return key, value, children


def version_info(data):
    """The fixed file and product versions as (major, minor, patch, build),
    and the strings of each string table by its language and code page."""
    key, fixed, children = _version_node(data, 0)
    assert key == "VS_VERSION_INFO", key
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    assert signature == 0xFEEF04BD, hex(signature)

    def quad(ms, ls):
        return (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)

    tables = {}
    translations = []
    for name, _, blocks in children:
        if name == "StringFileInfo":
            for table, _, strings in blocks:
                tables[table] = {string: value for string, value, _ in strings}
        elif name == "VarFileInfo":
            for _, value, _ in blocks:
                translations += [struct.unpack_from("<HH", value, k) for k in range(0, len(value), 4)]
    return {"file": quad(file_ms, file_ls), "product": quad(product_ms, product_ls), "strings": tables,
            "translations": translations}


def group_icon_sizes(data):
    """The (width, height, bits per pixel) of each image of an RT_GROUP_ICON."""
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    assert (reserved, kind) == (0, 1)
    sizes = []
    for k in range(count):
        width, height, _, _, _, bits, _, _ = struct.unpack_from("<BBBBHHIH", data, 6 + 14 * k)
        sizes.append((width or 256, height or 256, bits))
    return sizes
