// The page help: a round "Guide" button in the bottom-left corner and the dialog it opens,
// listing what the page does, section by section, with an optional tax tip.
import { useState } from 'preact/hooks';
import { Icon } from './icons';
import { DialogHeader, Modal } from './Modal';

export type GuideItem = string | { label: string; desc?: string };

export interface GuideSection {
  icon?: string;
  heading: string;
  items: readonly GuideItem[];
}

export interface GuideProps {
  title?: string;
  sections?: readonly GuideSection[];
  tip?: string;
}

function GuideItemRow(props: { item: GuideItem }) {
  const { item } = props;
  if (typeof item === 'string') return <li>{item}</li>;
  return (
    <li>
      <span class="guide-label">{item.label}</span>
      {item.desc ? ` — ${item.desc}` : null}
    </li>
  );
}

export function GuideDialog(props: GuideProps & { open: boolean; onClose: () => void }) {
  if (!props.open) return null;
  const { title = 'Guide', sections = [], tip = '' } = props;
  return (
    <Modal class="guide" dimLabel="Close guide" labelledBy="guide-title" onClose={props.onClose}>
      <DialogHeader titleId="guide-title" title={title} icon="question" onClose={props.onClose} />
      {sections.map((section) => (
        <div class="guide-section" key={section.heading}>
          <h3>
            {section.icon && <span aria-hidden="true">{section.icon}</span>}
            {section.heading}
          </h3>
          <ul>
            {section.items.map((item, index) => (
              <GuideItemRow key={index} item={item} />
            ))}
          </ul>
        </div>
      ))}
      {tip && (
        <aside class="guide-tip">
          <Icon name="shield" />
          <div>
            <h3>SARS Tax Tip</h3>
            <p>{tip}</p>
          </div>
        </aside>
      )}
    </Modal>
  );
}

// What a page puts in its markup to offer its guide; the dialog's open flag is the page's
// only guide state and lives here.
export function PageGuide(props: GuideProps) {
  const [open, setOpen] = useState(false);
  return (
    <>
      <button type="button" class="guide-button" aria-label="Guide" onClick={() => setOpen(true)}>
        <Icon name="question" size={22} />
      </button>
      <GuideDialog {...props} open={open} onClose={() => setOpen(false)} />
    </>
  );
}
