#!/usr/bin/env python3
"""Writes 073-expert-templates.sql: the expertise register's sample Word templates (.docx written here
from their paragraphs, the bookmarks named after the queries of db/reference/237-expert-bookmarks.sql)
stored as the register keeps documents (a zip of the one file at deflate level 6), and the print
lists that offer them.  Run from db/demo:  python3 make-expert-templates.py > 073-expert-templates.sql"""
import io
import zipfile
from xml.sax.saxutils import escape

CONTENT_TYPES = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                 '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                 '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
                 '<Default Extension="xml" ContentType="application/xml"/>'
                 '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.'
                 'wordprocessingml.document.main+xml"/></Types>')
RELS = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" '
        'Target="word/document.xml"/></Relationships>')

# (ID, description, file name, print modes, paragraphs); "{NAME}" in a paragraph is a bookmark.
TEMPLATES = [
    (1, 'Приказ об образовании экспертной комиссии', 'приказ.docx', [0], [
        'ПРИКАЗ № {EXPERT_CASENMB}',
        'Об образовании экспертной комиссии государственной экологической экспертизы объекта «{EXPERT_CASENAME}»',
        'Заказчик: {EXPERT_CUSTOMER}',
        'Образовать экспертную комиссию в составе:',
        '{EXPERT_COMMISSION}',
    ]),
    (2, 'Договор с членом экспертной комиссии', 'договор.docx', [3], [
        'ДОГОВОР',
        'с членом экспертной комиссии по объекту «{EXPERT_CASENAME}» (дело № {EXPERT_CASENMB_1})',
        'Эксперт: {EXPERT_MEMBERFIO}, {EXPERT_MEMBERJOB}',
    ]),
    (3, 'Задание эксперту', 'задание.docx', [2], [
        'ЗАДАНИЕ ЭКСПЕРТУ НА ПРОВЕДЕНИЕ ГЭЭ',
        'Объект: {EXPERT_CASENAME}',
        'Эксперт: {EXPERT_MEMBERFIO}',
        'Рассмотреть:',
        '{EXPERT_TASKLIST}',
    ]),
]


def paragraph(text, ids):
    parts = []
    while '{' in text:
        before, rest = text.split('{', 1)
        name, text = rest.split('}', 1)
        if before:
            parts.append('<w:r><w:t xml:space="preserve">%s</w:t></w:r>' % escape(before))
        ids.append(len(ids) + 1)
        parts.append('<w:bookmarkStart w:id="%d" w:name="%s"/><w:r><w:t>[%s]</w:t></w:r><w:bookmarkEnd w:id="%d"/>'
                     % (ids[-1], name, name, ids[-1]))
    if text:
        parts.append('<w:r><w:t xml:space="preserve">%s</w:t></w:r>' % escape(text))
    return '<w:p>%s</w:p>' % ''.join(parts)


def docx(paragraphs):
    ids = []
    body = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>%s<w:sectPr/>'
            '</w:body></w:document>' % ''.join(paragraph(p, ids) for p in paragraphs))
    return pack([('[Content_Types].xml', CONTENT_TYPES), ('_rels/.rels', RELS), ('word/document.xml', body)])


def pack(entries):
    out = io.BytesIO()
    with zipfile.ZipFile(out, 'w') as target:
        for name, data in entries:
            # A fixed date keeps the output the same from run to run.
            info = zipfile.ZipInfo(name, date_time=(2024, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            target.writestr(info, data.encode('utf-8') if isinstance(data, str) else data, compresslevel=6)
    return out.getvalue()


print('-- The expertise register\'s sample Word templates and their print lists; made by make-expert-templates.py.')
for template_id, description, file_name, modes, paragraphs in TEMPLATES:
    stored = pack([(file_name, docx(paragraphs))])
    print("INSERT INTO EXPERT_TEMPLATES (ID, DESCRIPTION, FILE_BODY) VALUES (%d, '%s', x'%s');"
          % (template_id, description, stored.hex()))
    for mode in modes:
        print("INSERT INTO EXPERT_PRINT_LIST (ID, IDREP, MODE) VALUES ('%d', '%d', %d);" % (920300 + template_id, template_id, mode))
