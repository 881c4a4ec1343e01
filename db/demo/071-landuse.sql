-- The map of farm land of the demo enterprise's site, bound to its terrain coordinates; its
-- picture is imported by the user into the enterprise's picture folder.

INSERT INTO ZEMKART (ID, KODP, REG, YEAR_, TYP, NFILE, LX, LY, LSHIRG, LSHIRM, LSHIRS, LDOLGG, LDOLGM, LDOLGS,
                     HX, HY, HSHIRG, HSHIRM, HSHIRS, HDOLGG, HDOLGM, HDOLGS, ORGSYEM, DASYEM, MASHT, NOMENKL)
  VALUES (907101, '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE) - 1, 2, 'угодья.jpg', 0, 0, 55, 30, 0, 37, 37, 3,
          1200, 900, 55, 31, 12.5, 37, 39, 20, 'ООО "Геодезия"', '2019-06-14', 10000, 'N-37-4-А');
