#!/usr/bin/env python3
"""Writes the SMBIOS dumps the hardware tests read, byte for byte after DMTF's DSP0134.

Each dump is laid out as `dmidecode --dump-bin` writes one: the entry point at offset 0, its
table address set to 32, the structure table from offset 32. Run it from anywhere; the
committed .dump files are what the tests read, this script only says how they were made.
"""
import os
import struct
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))


def strings_of(*texts):
    """The string numbers of `texts` (0 for an empty one, which the set leaves out) and the set."""
    numbers, kept = [], []
    for t in texts:
        if t:
            kept.append(t)
        numbers.append(len(kept) if t else 0)
    return numbers, kept


def structure(kind, handle, formatted, strings=()):
    body = struct.pack("<BBH", kind, 4 + len(formatted), handle) + formatted
    text = b"".join(s.encode("ascii") + b"\0" for s in strings)
    return body + (text + b"\0" if strings else b"\0\0")


def checksum_fix(data, at):
    data[at] = (-sum(data) + data[at]) & 0xFF


def entry_point_2(major, minor, table, count):
    ep = bytearray(0x1F)
    ep[0:4] = b"_SM_"
    ep[5] = 0x1F
    ep[6], ep[7] = major, minor
    struct.pack_into("<H", ep, 8, max_structure(table))
    ep[0x10:0x15] = b"_DMI_"
    struct.pack_into("<HIH", ep, 0x16, len(table), 32, count)
    ep[0x1E] = (major << 4) | minor
    checksum_fix(ep, 0x15)  # the intermediate checksum covers bytes 0x10..0x1E
    inter = ep[0x10:0x1F]
    ep[0x15] = (-sum(inter[:5] + inter[6:])) & 0xFF
    ep[4] = 0
    ep[4] = (-sum(ep)) & 0xFF
    return bytes(ep)


def entry_point_3(major, minor, docrev, table):
    ep = bytearray(0x18)
    ep[0:5] = b"_SM3_"
    ep[6] = 0x18
    ep[7], ep[8], ep[9], ep[10] = major, minor, docrev, 1
    struct.pack_into("<IQ", ep, 0x0C, len(table), 32)
    ep[5] = (-sum(ep)) & 0xFF
    return bytes(ep)


def max_structure(table):
    return 0x100  # only dmidecode's sanity figure; our reader does not use it


def dump(name, ep, table):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(ep.ljust(32, b"\0") + table)


def firmware(handle, vendor, version, date, uefi, major=2, minor=0):
    characteristics = 1 << 7 | 1 << 11 | 1 << 16  # PCI, upgradeable, enhanced disk drive
    ext2 = 0x08 if uefi else 0x00  # byte 2 bit 3: UEFI is supported
    (v, ver, d), kept = strings_of(vendor, version, date)
    f = struct.pack("<BBHBBQBBBBBBH", v, ver, 0xE800, d, 0xFF, characteristics, 0x03, ext2,
                    major, minor, 0xFF, 0xFF, 0)
    return structure(0, handle, f, kept)


def system(handle, maker, product, version, serial, uid, sku, family):
    (m, p, v, s, k, fa), kept = strings_of(maker, product, version, serial, sku, family)
    f = struct.pack("<BBBB", m, p, v, s) + uid + struct.pack("<BBB", 6, k, fa)
    return structure(1, handle, f, kept)


def system_uuid(text):
    # SMBIOS 2.6 and later store the first three fields little-endian.
    return uuid.UUID(text).bytes_le


def board(handle, maker, product, version, serial, chassis):
    (m, p, v, s, a, l), kept = strings_of(maker, product, version, serial, "Default string",
                                          "Default string")
    f = struct.pack("<BBBBBBBHBB", m, p, v, s, a, 0x09, l, chassis, 0x0A, 0)
    return structure(2, handle, f, kept)


def chassis(handle, maker, kind, version, serial):
    (m, v, s, a, k), kept = strings_of(maker, version, serial, "Default string", "Default string")
    f = struct.pack("<BBBBBBBBBIBBBBB", m, kind, v, s, a, 3, 3, 3, 3, 0, 0, 1, 0, 0, k)
    return structure(3, handle, f, kept)


def array(handle, slots, capacity_kb, extended=0, ecc=3, length=0x17):
    if capacity_kb is None:
        f = struct.pack("<BBBIHHQ", 3, 3, ecc, 0x80000000, 0xFFFE, slots, extended)
    else:
        f = struct.pack("<BBBIHHQ", 3, 3, ecc, capacity_kb, 0xFFFE, slots, 0)
    return structure(16, handle, f[: length - 4])


def device(handle, array_handle, locator, bank, size_mb, form, kind, detail, speed, maker,
           serial, part, configured=0, volts=(0, 0, 0), length=0x5C, rank=0):
    """One memory device (type 17). size_mb 0 is an empty slot; sizes of 32 GB and more take
    the extended size field, as DSP0134 asks."""
    if size_mb == 0:
        size, extended = 0, 0
    elif size_mb >= 0x7FFF:
        size, extended = 0x7FFF, size_mb
    else:
        size, extended = size_mb, 0
    width = 64 if size_mb else 0xFFFF
    (lo, ba, ma, se, at, pa), kept = strings_of(locator, bank, maker, serial, "Not Specified",
                                                part)
    f = struct.pack("<HHHHHBBBBBH", array_handle, 0xFFFE, width, width, size, form, 0, lo, ba,
                    kind, detail)
    f += struct.pack("<HBBBBB", speed, ma, se, at, pa, rank)
    f += struct.pack("<IH", extended, configured)
    f += struct.pack("<HHH", *volts)
    volatile = size_mb << 20
    f += struct.pack("<BHBHHHHQQQQII", 3, 0x0008, 0, 0, 0, 0, 0, 0, volatile, 0, 0, 0, 0)
    return structure(17, handle, f[: length - 4], kept)


END = structure(127, 0xFEFF, b"")


def desktop_ddr4():
    t = firmware(0, "American Megatrends International, LLC.", "2803", "04/27/2022", True, 5, 24)
    t += system(1, "ASUS", "System Product Name", "System Version", "System Serial Number",
                system_uuid("8a7e3f00-5d1c-11ec-8c2e-2cf05d3a91b7"), "SKU", "To be filled by O.E.M.")
    t += board(2, "ASUSTeK COMPUTER INC.", "PRIME B550M-A", "Rev X.0x", "210585765502117", 3)
    t += chassis(3, "Default string", 0x03, "Default string", "Default string")
    t += array(0x10, 4, None, 128 << 30)
    slots = [("DIMM_A1", "BANK 0", 0), ("DIMM_A2", "BANK 1", 16384),
             ("DIMM_B1", "BANK 2", 0), ("DIMM_B2", "BANK 3", 16384)]
    for n, (loc, bank, size) in enumerate(slots):
        if size:
            t += device(0x11 + n, 0x10, loc, bank, size, 0x09, 0x1A, 0x4080, 3200,
                        "Kingston", "2B1A%04X" % (0x5F17 + n), "KF432C16BB/16", 2666,
                        (1200, 1200, 1200), rank=2)
        else:
            t += device(0x11 + n, 0x10, loc, bank, 0, 0x02, 0x02, 0x0000, 0, "Unknown",
                        "Unknown", "Unknown")
    t += END
    return entry_point_3(3, 3, 0, t), t


def laptop_lpddr5():
    t = firmware(0, "LENOVO", "N3HET82W (1.54 )", "09/14/2023", True, 1, 54)
    t += system(1, "LENOVO", "21CBCTO1WW", "ThinkPad X1 Carbon Gen 10", "PF3XK2LM",
                system_uuid("1c3b5e8a-2f4d-11b2-a85c-c8a2e6f10d42"), "LENOVO_MT_21CB_BU_Think_FM_ThinkPad X1 Carbon Gen 10",
                "ThinkPad X1 Carbon Gen 10")
    t += board(2, "LENOVO", "21CBCTO1WW", "SDK0T76463 WIN", "L1HF25P01LM", 3)
    t += chassis(3, "LENOVO", 0x0A, "None", "PF3XK2LM")
    t += array(0x10, 8, 64 << 20)
    for n in range(8):
        loc = "Controller%d-Channel%s" % (n // 4, "ABCD"[n % 4])
        t += device(0x11 + n, 0x10, loc, "BANK %d" % (n % 4), 2048, 0x0B, 0x23, 0x4080, 6400,
                    "Samsung", "00000000", "K3LKCKC0BM-MGCP", 6400, (500, 500, 500))
    t += END
    return entry_point_3(3, 4, 0, t), t


def server_ddr5():
    t = firmware(0, "Dell Inc.", "1.6.6", "10/18/2023", True, 1, 6)
    t += system(1, "Dell Inc.", "PowerEdge R760", "Not Specified", "7HQ2SX3",
                system_uuid("4c4c4544-0048-5110-8032-b7c04f535833"), "SKU=0A9C;ModelName=PowerEdge R760",
                "PowerEdge")
    t += board(2, "Dell Inc.", "0HDR4F", "A01", ".7HQ2SX3.CNFCP0037M00R3.", 3)
    t += chassis(3, "Dell Inc.", 0x17, "Not Specified", "7HQ2SX3")
    t += array(0x10, 16, None, 8 << 40, ecc=6)
    for n in range(16):
        loc = "%s%d" % ("AB"[n // 8], n % 8 + 1)
        t += device(0x11 + n, 0x10, loc, "Not Specified", 32768, 0x09, 0x22, 0x2080, 4800,
                    "Hynix", "8A3F%04X" % (0x1C00 + n), "HMCG88AGBRA191N", 4400,
                    (1100, 1100, 1100), rank=2)
    t += END
    return entry_point_3(3, 5, 0, t), t


def qemu_kvm():
    t = firmware(0, "SeaBIOS", "1.16.2-debian-1.16.2-1", "04/01/2014", False, 0, 0)
    t += system(0x100, "QEMU", "Standard PC (i440FX + PIIX, 1996)", "pc-i440fx-8.2", "",
                system_uuid("5e8d3a47-c1f2-4b6e-9a0d-7f3b2c1e4d58"), "", "")
    t += chassis(0x300, "QEMU", 0x01, "pc-i440fx-8.2", "")
    t += array(0x1000, 1, 8 << 20, ecc=6)
    t += device(0x1100, 0x1000, "DIMM 0", "", 8192, 0x09, 0x07, 0x0002, 0, "QEMU", "", "",
                length=0x28)
    t += END
    return entry_point_2(2, 8, t, 6), t


def legacy_ddr2():
    # An SMBIOS 2.4 board of its time: a type 17 of 2.3's length (no configured speed, no
    # voltages), sizes in megabytes, and a 2.1 entry point.
    t = firmware(0, "Phoenix Technologies, LTD", "6.00 PG", "12/04/2008", False)[:]
    t += system(1, "Gigabyte Technology Co., Ltd.", "G31M-ES2L", "", "",
                bytes(range(16)), "", "")
    t += board(2, "Gigabyte Technology Co., Ltd.", "G31M-ES2L", "x.x", "", 3)
    t += chassis(3, "", 0x03, "", "")
    t += array(0x10, 2, 4 << 20, ecc=3, length=0x0F)
    t += device(0x11, 0x10, "A0", "Bank0/1", 1024, 0x09, 0x13, 0x0080, 800, "None", "None",
                "None", length=0x1B)
    t += device(0x12, 0x10, "A1", "Bank2/3", 512, 0x09, 0x13, 0x0080, 667, "None", "None",
                "None", length=0x1B)
    t += END
    return entry_point_2(2, 4, t, 8), t


if __name__ == "__main__":
    for name, make in [("desktop-ddr4", desktop_ddr4), ("laptop-lpddr5", laptop_lpddr5),
                       ("server-ddr5", server_ddr5), ("qemu-kvm", qemu_kvm),
                       ("legacy-ddr2", legacy_ddr2)]:
        dump(name + ".dump", *make())


def machine_folder(root, make, dmi_id):
    """A machine's files as the kernel shows them: the tables' two files, and the readable
    part of /sys/class/dmi/id (`dmi_id`: file name -> first line)."""
    ep, table = make()
    root = os.path.join(HERE, root)
    tables = os.path.join(root, "sys/firmware/dmi/tables")
    os.makedirs(tables, exist_ok=True)
    with open(os.path.join(tables, "smbios_entry_point"), "wb") as f:
        f.write(ep)
    with open(os.path.join(tables, "DMI"), "wb") as f:
        f.write(table)
    ids = os.path.join(root, "sys/class/dmi/id")
    os.makedirs(ids, exist_ok=True)
    for name, value in dmi_id.items():
        with open(os.path.join(ids, name), "w") as f:
            f.write(value + "\n")


DESKTOP_DMI_ID = {
    "bios_vendor": "American Megatrends International, LLC.", "bios_version": "2803",
    "bios_date": "04/27/2022", "sys_vendor": "ASUS", "product_name": "System Product Name",
    "product_version": "System Version", "product_family": "To be filled by O.E.M.",
    "product_sku": "SKU", "board_vendor": "ASUSTeK COMPUTER INC.", "board_name": "PRIME B550M-A",
    "board_version": "Rev X.0x", "chassis_vendor": "Default string", "chassis_type": "3",
    "chassis_version": "Default string",
}

if __name__ == "__main__":
    machine_folder("../machines/desktop-ddr4", desktop_ddr4, DESKTOP_DMI_ID)
