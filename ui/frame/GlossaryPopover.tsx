import { GLOSSARY_TERMS } from './glossary';
import { Popover } from './Popover';

export function GlossaryPopover(props: { onClose: () => void }) {
  return (
    <Popover
      title="Financial Terms"
      layerLabel="Close glossary"
      onClose={props.onClose}
      closeButton
    >
      <dl class="popover-list glossary-list">
        {GLOSSARY_TERMS.map(({ term, definition }) => (
          <div key={term}>
            <dt>{term}</dt> <dd>- {definition}</dd>
          </div>
        ))}
      </dl>
      <p class="popover-footnote">
        Tax-specific terms (PAYE brackets, rebates, medical credits) have their own glossary in
        Tools → Tax Estimator.
      </p>
    </Popover>
  );
}
