-- The municipal codes by which loaded application documents find their regions: every territory
-- keeps the OKTMO that took its place.
UPDATE KLOKATO SET FOKTMO = OKTMO WHERE FOKTMO IS NULL;
