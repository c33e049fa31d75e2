// Draws each locus panel from the geometry it holds (as it comes into view, or
// all at once with ?all), sorts the loci table by a clicked column head, and reads
// ?sort=COLUMN (or -COLUMN, descending) and ?panel=N (that panel alone).
// Any script error is written into the page (body[data-status="error"]).
(function () {
  'use strict';
  var body = document.body;
  window.addEventListener('error', function (event) {
    body.setAttribute('data-status', 'error');
    var note = document.createElement('p');
    note.className = 'script-error';
    note.textContent = 'Script error: ' + event.message;
    body.insertBefore(note, body.firstChild);
  });

  var L = REPORT_LAYOUT;
  var FRAMES = ['+1', '+2', '+3', '-1', '-2', '-3'];
  var FIRST_DRAWN = 8;

  function n(value) { return String(Math.round(value * 10) / 10); }
  function escapeText(text) {
    return String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
  }
  function laneY(lane) { return L.laneTop + lane * L.laneHeight; }

  function legend() {
    var s = '<g class="legend">';
    FRAMES.forEach(function (frame, lane) {
      var x = L.left + lane * 52;
      s += '<line class="f' + lane + '" x1="' + x + '" x2="' + (x + 18) + '" y1="10" y2="10"/>' +
           '<text x="' + (x + 22) + '" y="14">' + frame + '</text>';
    });
    var x = L.left + 6 * 52 + 8;
    return s + '<text x="' + x + '" y="14">frame curves (0..1)</text>' +
           '<path class="stops" d="M' + (x + 130) + ' 3v13"/><text x="' + (x + 135) + '" y="14">stop</text>' +
           '<path class="starts" d="M' + (x + 175) + ' 9v7"/><text x="' + (x + 180) + '" y="14">start</text>' +
           '<rect class="part-key" x="' + (x + 218) + '" y="6" width="16" height="8"/><text x="' + (x + 238) +
           '" y="14">part</text></g>';
  }

  function frame(g) {
    var s = '<rect class="locus" x="' + g.locus[0] + '" y="' + L.curveTop + '" width="' +
            n(Math.max(1, g.locus[1] - g.locus[0])) + '" height="' + (laneY(6) - L.curveTop) + '"/>' +
            '<rect class="plot" x="' + L.left + '" y="' + L.curveTop + '" width="' + (L.right - L.left) +
            '" height="' + (L.curveBottom - L.curveTop) + '"/>';
    [1, 0.5, 0].forEach(function (v) {
      var y = n(L.curveBottom - v * (L.curveBottom - L.curveTop));
      s += '<line class="grid" x1="' + L.left + '" x2="' + L.right + '" y1="' + y + '" y2="' + y + '"/>' +
           '<text class="value" x="' + (L.left - 4) + '" y="' + y + '" dy="4">' + v + '</text>';
    });
    return s;
  }

  function curves(g) {
    var s = '';
    g.h.forEach(function (heights, lane) {
      var d = heights.map(function (h, i) { return (i ? 'L' : 'M') + g.x[i] + ' ' + (L.curveBottom - h); }).join('');
      s += '<path class="curve f' + lane + '" data-frame="' + FRAMES[lane] + '" d="' + d + '"/>';
    });
    return s;
  }

  function ticks(xs, top, height, cls) {
    return '<path class="' + cls + '" d="' + xs.map(function (x) {
      return 'M' + x + ' ' + n(top) + 'v' + n(height);
    }).join('') + '"/>';
  }

  // A part as a bar in its frame's lane (arrows where it goes on past the
  // window), or as an arrow at the window's edge when it lies wholly outside.
  function partBar(part) {
    var y = laneY(part.lane) + 3, cls = 'part part-' + part.which;
    var title = '<title>' + part.which + ' part ' + escapeText(part.label) + '</title>';
    if (part.outside) {
      var end = part.cutAfter ? ' end' : '';
      return '<text class="' + cls + ' outside cut' + end + '" x="' + n(part.cutAfter ? L.right - 2 : L.left + 2) +
             '" y="' + n(y + 9) + '">' + (part.cutAfter ? escapeText(part.label) + ' &#9654;' :
             '&#9664; ' + escapeText(part.label)) + title + '</text>';
    }
    var s = '<rect class="' + cls + '" x="' + part.x1 + '" y="' + y + '" width="' + n(Math.max(1, part.x2 - part.x1)) +
            '" height="' + (L.laneHeight - 6) + '">' + title + '</rect>';
    if (part.cutBefore) s += '<text class="cut" x="' + n(part.x1 + 2) + '" y="' + n(y + 9) + '">&#9664;</text>';
    if (part.cutAfter) s += '<text class="cut end" x="' + n(part.x2 - 2) + '" y="' + n(y + 9) + '">&#9654;</text>';
    return s;
  }

  function lanes(g) {
    var s = '';
    FRAMES.forEach(function (frameName, lane) {
      var y = laneY(lane);
      s += '<text class="lane-name f' + lane + '" x="' + (L.left - 4) + '" y="' + n(y + L.laneHeight - 4) + '">' +
           frameName + '</text><line class="lane" x1="' + L.left + '" x2="' + L.right + '" y1="' +
           n(y + L.laneHeight / 2) + '" y2="' + n(y + L.laneHeight / 2) + '"/>';
    });
    g.parts.forEach(function (part) { s += partBar(part); });
    FRAMES.forEach(function (frameName, lane) {
      s += ticks(g.stops[lane], laneY(lane) + 1, L.laneHeight - 2, 'stops') +
           ticks(g.starts[lane], laneY(lane) + L.laneHeight / 2, L.laneHeight / 2 - 1, 'starts');
    });
    return s;
  }

  function siteAndAxis(g) {
    var s = '';
    if (g.site !== null) {
      var nearRight = g.site > L.right - 120;  // the label goes left of the line there
      s += '<line class="site" x1="' + g.site + '" x2="' + g.site + '" y1="' + (L.curveTop - 2) + '" y2="' +
           laneY(6) + '"/><text class="site-label' + (nearRight ? ' end' : '') + '" x="' + n(g.site + (nearRight ? -4 : 4)) +
           '" y="' + (L.curveTop + 12) + '">' +
           escapeText(g.siteLabel) + '</text>';
    }
    s += '<line class="axis" x1="' + L.left + '" x2="' + L.right + '" y1="' + L.axisY + '" y2="' + L.axisY + '"/>';
    g.axis.forEach(function (tick) {
      s += '<line class="axis" x1="' + tick[0] + '" x2="' + tick[0] + '" y1="' + L.axisY + '" y2="' + (L.axisY + 4) +
           '"/><text class="axis-label" x="' + tick[0] + '" y="' + (L.axisY + 16) + '">' +
           tick[1].toLocaleString('en-US') + '</text>';
    });
    return s;
  }

  function draw(panel) {
    var svg = panel.querySelector('svg.figure');
    if (!svg || svg.getAttribute('data-drawn')) return;
    var g = JSON.parse(panel.querySelector('script.geometry').textContent);
    svg.innerHTML = legend() + frame(g) + curves(g) + lanes(g) + siteAndAxis(g);
    svg.setAttribute('data-drawn', 'yes');
  }

  function cellValue(row, column, type) {
    var text = row.cells[column].textContent;
    return type === 'number' ? parseFloat(text) : text;
  }

  function sortTable(head, descending) {
    var table = document.getElementById('loci-table');
    var column = head.cellIndex, type = head.getAttribute('data-type');
    var rows = Array.prototype.slice.call(table.tBodies[0].rows);
    var keyed = rows.map(function (row, i) { return { row: row, key: cellValue(row, column, type), i: i }; });
    keyed.sort(function (a, b) {
      var order = a.key < b.key ? -1 : a.key > b.key ? 1 : 0;
      return (descending ? -order : order) || a.i - b.i;
    });
    var fragment = document.createDocumentFragment();
    keyed.forEach(function (k) { fragment.appendChild(k.row); });
    table.tBodies[0].appendChild(fragment);
    Array.prototype.forEach.call(table.tHead.rows[0].cells, function (cell) { cell.removeAttribute('aria-sort'); });
    head.setAttribute('aria-sort', descending ? 'descending' : 'ascending');
  }

  function setUpTable(params) {
    var table = document.getElementById('loci-table');
    if (!table) return;
    Array.prototype.forEach.call(table.tHead.rows[0].cells, function (head) {
      head.addEventListener('click', function () {
        sortTable(head, head.getAttribute('aria-sort') === 'ascending');
      });
    });
    var wanted = params.get('sort');
    if (!wanted) return;
    var name = wanted.replace(/^-/, '');
    var head = table.querySelector('th[data-column="' + name + '"]');
    if (head) sortTable(head, wanted.charAt(0) === '-');
  }

  function setUpPanels(params) {
    var panels = Array.prototype.slice.call(document.querySelectorAll('article.panel'));
    var single = params.get('panel');
    if (single) {
      body.classList.add('single-panel');
      panels.forEach(function (panel) {
        if (panel.id === 'p' + single) { panel.classList.add('shown'); draw(panel); }
      });
      return;
    }
    if (params.has('all') || !('IntersectionObserver' in window)) {
      panels.forEach(draw);
      return;
    }
    // The first panels at once, so that a page opened at its panels shows them
    // before the first scroll; the others as they come near the view.
    panels.slice(0, FIRST_DRAWN).forEach(draw);
    var observer = new IntersectionObserver(function (entries) {
      entries.forEach(function (entry) {
        if (entry.isIntersecting) { draw(entry.target); observer.unobserve(entry.target); }
      });
    }, { rootMargin: '800px 0px' });
    panels.forEach(function (panel) { observer.observe(panel); });
  }

  var params = new URLSearchParams(window.location.search);
  setUpTable(params);
  setUpPanels(params);
  // The time from navigation to a usable page, for the page-load measurements.
  body.setAttribute('data-ready-ms', String(Math.round(performance.now())));
  if (body.getAttribute('data-status') !== 'error') body.setAttribute('data-status', 'ready');
})();
